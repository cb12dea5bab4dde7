#!/usr/bin/env bash
# Signing with a throwaway self-signed certificate made here: a copy of the program signed as the
# build signs it, and an installer built from that copy with its uninstaller signed as NSIS writes
# them. All three signatures verify against that certificate; an unsigned program does not. The
# time-stamp server is left out: no test reaches the network.
# Usage: check_signing.sh <sign.sh> <program.exe> <makensis> <installer.nsi> <work folder>
set -euo pipefail
sign=$1 program=$2 makensis=$3 script=$4 work=$5

rm -rf "$work"
mkdir -p "$work"
cd "$work"

export KADENZO_SIGN_PKCS12=$PWD/certificate.p12
# Blanks and a dollar sign: the password must reach osslsigncode unchanged.
# shellcheck disable=SC2016 # the dollar sign is part of the password
export KADENZO_SIGN_PASSWORD='een $wachtwoord met spaties'
unset KADENZO_SIGN_TIMESTAMP
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Kadenzo test" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout key.pem -out certificate.pem 2>/dev/null
openssl pkcs12 -export -inkey key.pem -in certificate.pem -out "$KADENZO_SIGN_PKCS12" \
    -passout env:KADENZO_SIGN_PASSWORD

failed=0
fail() {
    echo "$*"
    failed=1
}
verifies() { osslsigncode verify -CAfile certificate.pem -in "$1" >"$1.verify" 2>&1; }

cp "$program" program.exe
verifies program.exe && fail "an unsigned program verifies"
"$sign" program.exe
verifies program.exe || fail "the program's signature does not verify: $(cat program.exe.verify)"

# NSIS passes each file it writes to SIGN; this one also keeps a copy, so that the uninstaller,
# which only exists inside the installer, can be checked.
cat >keep-and-sign.sh <<KEEP
#!/usr/bin/env bash
set -e
"$sign" "\$1"
cp "\$1" "$PWD/finalized-\$(ls "$PWD" | grep -c '^finalized-').exe"
KEEP
chmod +x keep-and-sign.sh
"$makensis" -V2 -INPUTCHARSET UTF8 -DPROGRAM="$PWD/program.exe" -DINSTALLER="$PWD/setup.exe" \
    -DSIGN="$PWD/keep-and-sign.sh" "$script"
verifies setup.exe || fail "the installer's signature does not verify: $(cat setup.exe.verify)"
# The uninstaller is written first, the installer last.
if [ ! -f finalized-0.exe ] || [ ! -f finalized-1.exe ]; then
    fail "NSIS did not sign two files"
fi
cmp -s finalized-1.exe setup.exe || fail "the last file signed is not the installer"
if [ -f finalized-0.exe ]; then
    verifies finalized-0.exe ||
        fail "the uninstaller's signature does not verify: $(cat finalized-0.exe.verify)"
fi
exit $failed

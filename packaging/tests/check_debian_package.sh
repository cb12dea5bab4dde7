#!/usr/bin/env bash
# Builds the Debian package of the build and checks its name, its control fields, its
# dependencies and its files, then runs lintian on it, which fails the check on any error.
# Usage: check_debian_package.sh <build folder> <application id> <version>
set -euo pipefail
build=$1 id=$2 version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
package=$out/kadenzo_${version}_amd64.deb
test -f "$package"
echo "package: $(basename "$package"), $(stat -c %s "$package") bytes"

failed=0
fail() {
    echo "$1"
    failed=1
}
field() { dpkg-deb -f "$package" "$1"; }
expect_field() {
    [[ $(field "$1") == "$2" ]] || fail "$1: \"$(field "$1")\", expected \"$2\""
}
expect_field Package kadenzo
expect_field Version "$version"
expect_field Maintainer "Vuko <kadenzo@example.org>"
expect_field Section utils
expect_field Recommends qt6-wayland
description=$(field Description)
[[ $(head -n 1 <<<"$description") == "Loopsnelheid en kloktijd berekenen" ]] ||
    fail "summary: $(head -n 1 <<<"$description")"
(($(wc -l <<<"$description") >= 4)) || fail "the long description has fewer than three lines"

depends=$(field Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation qt6-translations-l10n; do
    [[ $depends == *"$needed"* ]] || fail "not a dependency: $needed"
done

files=$(dpkg-deb -c "$package" | awk '{print $6}')
for path in ./usr/bin/kadenzo ./usr/share/man/man1/kadenzo.1.gz \
    ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/doc/kadenzo/copyright ./usr/share/doc/kadenzo/changelog.gz; do
    grep -qx "$path" <<<"$files" || fail "not in the package: $path"
done
for size in 32 64 96 128 256; do
    path=./usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    grep -qx "$path" <<<"$files" || fail "not in the package: $path"
done

# What the package says about its version and licence, as a user reads it once installed.
root=$out/root
dpkg-deb -x "$package" "$root"
release=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml")
[[ $release == "<release version=\"$version\"" ]] || fail "metainfo: $release, package $version"
changelog=$(gzip -dc "$root/usr/share/doc/kadenzo/changelog.gz" | head -n 1)
[[ $changelog == "kadenzo ($version) "* ]] || fail "changelog: $changelog"
grep -qx 'License: MIT' "$root/usr/share/doc/kadenzo/copyright" || fail "copyright: no MIT licence"

# Its notes (I:) are shown as well; only an error fails the check.
status=0
report=$(lintian --display-info --fail-on error "$package" 2>&1) || status=$?
report=$(grep -v '^running with root privileges' <<<"$report" || true)
echo "lintian: ${report:-nothing to report}"
((status == 0)) || fail "lintian found errors"
exit $failed

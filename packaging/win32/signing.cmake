# Whether the Windows build signs its programs: only when the environment names a certificate at
# configure time (sign.sh.in says which variables). The certificate and its password are read at
# build time and kept nowhere. Read before win32/, which signs Kadenzo.exe after linking.
set(KADENZO_SIGN_SCRIPT ${CMAKE_BINARY_DIR}/packaging/win32/sign.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sign.sh.in ${KADENZO_SIGN_SCRIPT} @ONLY)
set(KADENZO_SIGNING OFF)
if(DEFINED ENV{KADENZO_SIGN_PKCS12})
    find_program(OSSLSIGNCODE osslsigncode REQUIRED)
    set(KADENZO_SIGNING ON)
    if(NOT DEFINED ENV{KADENZO_SIGN_TIMESTAMP})
        message(WARNING "Signing without a time stamp (KADENZO_SIGN_TIMESTAMP): the signatures "
                        "will not hold once the certificate has expired")
    endif()
endif()

# Debian's ccache as every build's compiler launcher, where it is installed: a second build of the
# same sources costs little, in this folder or in another clone on the same machine (its paths
# are taken relative to the source folder, which -ffile-prefix-map already maps out of the
# objects). Depend mode takes the dependencies from the compiler's own -MD output, so that a miss
# costs no extra run of the preprocessor. A precompiled header is cached only with the
# sloppiness that ccache asks for it. CCACHE_DISABLE=1 in the environment compiles everything
# afresh (tools/release does, for its own build).
find_program(KADENZO_CCACHE ccache)
if(KADENZO_CCACHE)
    set(launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_DEPEND=1
                     CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                     ${KADENZO_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

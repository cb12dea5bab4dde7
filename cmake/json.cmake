# Kadenzo::json, the one JSON reader and writer of the build's tools and the tests: Debian's
# header-only nlohmann-json3-dev. Its header is slow to compile: only the few programs that read
# or write JSON link it, and no header of ours includes it.
include_guard(GLOBAL)
find_package(nlohmann_json 3.11 REQUIRED GLOBAL)
add_library(kadenzo_json INTERFACE)
target_link_libraries(kadenzo_json INTERFACE nlohmann_json::nlohmann_json)
if(KADENZO_WASM)
    # The WASI C++ library is built without <filesystem>, which the library's path conversions use.
    target_compile_definitions(kadenzo_json INTERFACE JSON_HAS_FILESYSTEM=0
                                                      JSON_HAS_EXPERIMENTAL_FILESYSTEM=0)
endif()
add_library(Kadenzo::json ALIAS kadenzo_json)

# The programs of the build machine that the build runs: the icon writer while it builds, and for
# the tests the window behaviour tables' JSON writer, the soak's host and the native press program
# that the web page's differential test compares the module with. The native build builds them as
# its own targets. A cross build cannot run what its compiler makes, so it builds them with the
# build machine's compiler, in one folder beside the presets' folders (build/host-tools) that the
# Windows and the web build share: configured and built under a lock, so that the two builds,
# running at once, build them once. Either way KADENZO_ICON_WRITER names the icon writer for a
# custom command's COMMAND and DEPENDS; a cross build's KADENZO_PRESS_EFFECTS names its press
# program, KADENZO_SOAK_HOST the soak's host (tests/soak/) and KADENZO_WINDOW_BEHAVIOUR_DATA the
# tables' JSON (tests/window_behaviour/ names it in the native build).
if(NOT CMAKE_CROSSCOMPILING)
    add_subdirectory(${PROJECT_SOURCE_DIR}/packaging/icon_writer
                     ${PROJECT_BINARY_DIR}/packaging/icon_writer)
    set(KADENZO_ICON_WRITER kadenzo_icon_files)
    return()
endif()

include(ExternalProject)
get_filename_component(builds ${PROJECT_BINARY_DIR} DIRECTORY)
set(host_tools ${builds}/host-tools)
set(KADENZO_ICON_WRITER ${host_tools}/packaging/icon_writer/kadenzo_icon_files)
set(KADENZO_PRESS_EFFECTS ${host_tools}/tests/web/kadenzo_press_effects)
set(KADENZO_SOAK_HOST ${host_tools}/tests/soak/kadenzo_soak_host)
set(KADENZO_WINDOW_BEHAVIOUR_DATA ${host_tools}/tests/window_behaviour/window_behaviour.json)
set(host_tools_made ${KADENZO_ICON_WRITER})
if(BUILD_TESTING)
    list(APPEND host_tools_made ${KADENZO_PRESS_EFFECTS} ${KADENZO_SOAK_HOST}
                ${KADENZO_WINDOW_BEHAVIOUR_DATA})
endif()
find_program(HOST_CXX NAMES g++ c++ REQUIRED)
set(locked flock ${host_tools}.lock)
ExternalProject_Add(kadenzo_host_tools
                    SOURCE_DIR ${PROJECT_SOURCE_DIR}
                    BINARY_DIR ${host_tools}
                    CONFIGURE_COMMAND ${locked} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                                      -G ${CMAKE_GENERATOR} -DKADENZO_HOST_TOOLS=ON
                                      -DCMAKE_CXX_COMPILER=${HOST_CXX} -DCMAKE_BUILD_TYPE=Release
                                      -DBUILD_TESTING=${BUILD_TESTING}
                    BUILD_COMMAND ${locked} ${CMAKE_COMMAND} --build <BINARY_DIR>
                    # Its own build knows when its programs are out of date.
                    BUILD_ALWAYS ON
                    BUILD_BYPRODUCTS ${host_tools_made}
                    INSTALL_COMMAND "")

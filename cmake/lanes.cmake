# The lanes that tools/run-tests runs and `ctest -L` picks: every test carries the label of its
# layer (calc, form, qt, win32, web, package, bench), and "slow" as well when it takes minutes,
# so that a lane's quick tests answer first. A folder's tests take their folder's label.
#
# Each lane has a target of its own, lane_<lane>, that builds what the lane's tests run and no
# more: the targets of the folders of that lane, and what their tests run from other folders,
# named by NEEDS (a program the test starts, the site it serves). The slow lane builds everything.
function(kadenzo_lane lane)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NEEDS")
    set_property(DIRECTORY APPEND PROPERTY LABELS ${lane})
    kadenzo_lane_needs(${lane} ${arg_NEEDS})
endfunction()

# A lane of some tests of a folder whose others are in another lane (`kadenzo_add_bench_smoke_test`
# labels its one test "bench"): that lane builds the folder's targets too, and what is named.
function(kadenzo_lane_needs lane)
    set_property(DIRECTORY APPEND PROPERTY KADENZO_LANES ${lane})
    set_property(DIRECTORY APPEND PROPERTY KADENZO_LANE_NEEDS_${lane} ${ARGN})
endfunction()

# The lane of the shared layers' tests: built for Windows or WebAssembly they check that build, and
# run in its front-end's lane.
function(kadenzo_shared_lane layer)
    if(WIN32)
        set(layer win32)
    elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "wasm32")
        set(layer web)
    endif()
    kadenzo_lane(${layer} ${ARGN})
endfunction()

# Made once every folder is read: each lane's target from its folders.
function(kadenzo_lane_targets)
    set(lanes calc form qt package bench web win32)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
        get_property(folder_lanes DIRECTORY ${folder} PROPERTY KADENZO_LANES)
        list(REMOVE_DUPLICATES folder_lanes)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(lane IN LISTS folder_lanes)
            get_property(needs DIRECTORY ${folder} PROPERTY KADENZO_LANE_NEEDS_${lane})
            list(APPEND lane_${lane} ${targets} ${needs})
        endforeach()
    endwhile()
    foreach(lane IN LISTS lanes)
        add_custom_target(lane_${lane})
        foreach(target IN LISTS lane_${lane})
            get_target_property(type ${target} TYPE)
            if(NOT type STREQUAL "INTERFACE_LIBRARY")
                add_dependencies(lane_${lane} ${target})
            endif()
        endforeach()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kadenzo_lane_targets)

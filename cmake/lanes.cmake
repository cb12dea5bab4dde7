# The lanes that tools/run-tests runs and `ctest -L` picks: every test carries the label of its
# layer (calc, form, qt, win32, web, package, bench), and "slow" as well when it takes minutes,
# so that a lane's quick tests answer first. A folder's tests take their folder's label.
function(kadenzo_lane lane)
    set_property(DIRECTORY APPEND PROPERTY LABELS ${lane})
endfunction()

# The lane of the shared layers' tests: built for Windows or WebAssembly they check that build, and
# run in its front-end's lane.
function(kadenzo_shared_lane layer)
    if(WIN32)
        set(layer win32)
    elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "wasm32")
        set(layer web)
    endif()
    kadenzo_lane(${layer})
endfunction()

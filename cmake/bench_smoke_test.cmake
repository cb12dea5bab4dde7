# One run of a benchmark against its floor as a test, so that it cannot rot: it must run and
# print sane ratios (between 0.1 and 10), written <ratio> in `report`, a regular expression of
# its output. Not a timing: the figures themselves are not judged.
function(kadenzo_add_bench_smoke_test name report)
    string(REPLACE "<ratio>" "(0\\.[1-9]|[1-9]\\.)[0-9]+" expected "${report}")
    add_test(NAME ${name} COMMAND ${ARGN})
    set_property(TEST ${name} APPEND PROPERTY LABELS bench)
    kadenzo_lane_needs(bench)
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}" TIMEOUT 300)
endfunction()

# The individual illustration of an 11-line design at age 0, monthly over 99 years,
# written and saved with its password (target: < 300 ms).
add_executable(bench_portrait ${CMAKE_CURRENT_SOURCE_DIR}/portrait/IllustrationBench.cpp)
target_link_libraries(bench_portrait PRIVATE reports_portrait reports_fixture platform_ui_testing
    Qt6::Core benchmark::benchmark)
set_target_properties(bench_portrait PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

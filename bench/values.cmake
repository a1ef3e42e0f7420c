# The value functions of a product line at the scale of a monthly whole-life projection.
add_executable(bench_values ${CMAKE_CURRENT_SOURCE_DIR}/values/ValuesBench.cpp)
target_link_libraries(bench_values PRIVATE calc calc_values_fixture benchmark::benchmark)
set_target_properties(bench_values PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

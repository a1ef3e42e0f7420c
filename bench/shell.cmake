# The shared rounding that every amount of a calculation run passes through.
add_executable(bench_shell ${CMAKE_CURRENT_SOURCE_DIR}/shell/RoundBench.cpp)
target_link_libraries(bench_shell PRIVATE shell benchmark::benchmark)
set_target_properties(bench_shell PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

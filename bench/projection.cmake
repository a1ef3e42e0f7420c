# The monthly value projection of an 11-line whole-life design on the demo installation.
add_executable(bench_projection ${CMAKE_CURRENT_SOURCE_DIR}/projection/ProjectionRunBench.cpp)
target_link_libraries(bench_projection PRIVATE calc plan_testing install_builder benchmark::benchmark
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,install_generator>")
set_target_properties(bench_projection PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

# The premium run of an 11-line design on the demo installation.
add_executable(bench_calc ${CMAKE_CURRENT_SOURCE_DIR}/calc/PremiumRunBench.cpp)
target_link_libraries(bench_calc PRIVATE calc plan_testing install_builder benchmark::benchmark
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,install_generator>")
set_target_properties(bench_calc PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

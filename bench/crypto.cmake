# Saving a workbook with a password: the fixed key derivation and the rest.
add_executable(bench_crypto ${CMAKE_CURRENT_SOURCE_DIR}/crypto_bench.cpp)
target_link_libraries(bench_crypto PRIVATE platform_excel platform_excel_crypto benchmark::benchmark)
set_target_properties(bench_crypto PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

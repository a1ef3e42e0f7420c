# The second program: its start-up reads (hand-over, agency, saved handling
# report) and the handling-report workbook with its encrypted save.
add_executable(bench_second ${CMAKE_CURRENT_SOURCE_DIR}/second/QuorinBench.cpp
    ${CMAKE_SOURCE_DIR}/tests/second/core/QuorinFixture.cpp)
target_include_directories(bench_second PRIVATE ${CMAKE_SOURCE_DIR}/tests/second/core)
target_link_libraries(bench_second PRIVATE second_core second_testing install_builder benchmark::benchmark)
target_compile_definitions(bench_second PRIVATE PLENORA_BIN_DIR="${PLENORA_BIN_DIR}")
add_dependencies(bench_second demo_templates)
set_target_properties(bench_second PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

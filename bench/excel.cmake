# Opening a template, filling 500 of its text boxes and saving the workbook (target: < 20 ms).
add_executable(bench_excel ${CMAKE_CURRENT_SOURCE_DIR}/excel/FillShapesBench.cpp)
target_link_libraries(bench_excel PRIVATE platform_excel Qt6::Core benchmark::benchmark)
set_target_properties(bench_excel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

# Building an application-form template of 400 shapes from its source (target: < 50 ms).
add_executable(bench_excel_template ${CMAKE_CURRENT_SOURCE_DIR}/excel/TemplateBuildBench.cpp)
target_link_libraries(bench_excel_template PRIVATE platform_excel Qt6::Core benchmark::benchmark)
set_target_properties(bench_excel_template PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

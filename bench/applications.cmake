# The handling-report workbook (target < 150 ms) and the DI application workbook with
# its confirmation sheets (target < 300 ms), both saved with the workbook password.
add_executable(bench_applications
    ${CMAKE_CURRENT_SOURCE_DIR}/applications/ApplicationWorkbooksBench.cpp
    ${CMAKE_SOURCE_DIR}/tests/shell/TestInstallation.cpp)
target_link_libraries(bench_applications PRIVATE
    applications_toriho_writer applications_DI_writer applications_printctrl_core reports_confirmation
    Qt6::Core benchmark::benchmark)
target_compile_definitions(bench_applications PRIVATE PLENORA_BIN_DIR="${PLENORA_BIN_DIR}")
set_target_properties(bench_applications PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})
add_dependencies(bench_applications demo_templates)

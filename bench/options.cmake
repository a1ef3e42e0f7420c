# Every option trial and the commission of a report run, on the demo installation.
add_executable(bench_options ${CMAKE_CURRENT_SOURCE_DIR}/options/OptionTrialsBench.cpp)
target_link_libraries(bench_options PRIVATE calc_options plan_testing install_builder benchmark::benchmark
    "$<LINK_LIBRARY:WHOLE_ARCHIVE,install_generator>")
set_target_properties(bench_options PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

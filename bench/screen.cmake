# "保険料計算 (F8)" on the coverage screen for the demo installation's
# eleven-line design, chosen through the screen's lists: screen, rules, pricing
# and display.
if(TARGET plan_screen AND TARGET install_generator)
    add_executable(bench_screen ${CMAKE_CURRENT_SOURCE_DIR}/screen/PremiumRunScreenBench.cpp)
    target_link_libraries(bench_screen PRIVATE plan_screen platform_ui_testing install_builder
        benchmark::benchmark "$<LINK_LIBRARY:WHOLE_ARCHIVE,install_generator>")
    set_target_properties(bench_screen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})
endif()

# The coverage screen's doors: the design record, set plans, value workbooks,
# set-plan help (no widget), and the screen's premium run, set plans and doors.
plenora_add_test(NAME tests_plan_doors PREFIX plan/doors
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/CLS_HOSYOU_INFOTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DoorsFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/DoorsFixture.h
        ${CMAKE_CURRENT_LIST_DIR}/SetPlanHelpTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SetPlanValuesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ValueWorkbooksTest.cpp
    LIBS plan_doors platform_ui_testing install_builder platform_settings)

# The screen's doors on the demo installation, driven offscreen.
if(TARGET plan_screen AND TARGET install_generator)
    plenora_add_test(NAME tests_plan_doors_screen PREFIX plan/doors/screen
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/doors/doors_test_main.cpp
            ${CMAKE_CURRENT_LIST_DIR}/doors/DemoScreen.cpp ${CMAKE_CURRENT_LIST_DIR}/doors/DemoScreen.h
            ${CMAKE_CURRENT_LIST_DIR}/doors/DoorsTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/doors/PremiumRunTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/doors/CatalogueTest.cpp
        LIBS plan_screen calc platform_ui_testing install_builder "$<LINK_LIBRARY:WHOLE_ARCHIVE,install_generator>"
            Qt6::Test)
    target_compile_definitions(tests_plan_doors_screen PRIVATE
        PLENORA_DOORS_CACHE_DIR="${CMAKE_BINARY_DIR}/tests/doors-demo")
endif()

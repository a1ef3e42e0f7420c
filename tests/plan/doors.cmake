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

# The birth-date rules of the coverage screen, headless.
if(TARGET plan_fields)
    plenora_add_test(NAME tests_plan_fields PREFIX plan/fields
        SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/BirthDateEntryTest.cpp
        LIBS plan_fields)
endif()

# The customer, date and tax fields on the screen, driven offscreen with real
# key and mouse events.
if(TARGET plan_screen)
    plenora_add_test(NAME tests_plan_fields_screen PREFIX plan/fields/screen
        SOURCES
            ${CMAKE_CURRENT_SOURCE_DIR}/frmHosyou_CustomerTest.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/screen_test_main.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/ScreenFixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/screen/ScreenFixture.h
            ${CMAKE_CURRENT_SOURCE_DIR}/PlanFixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PlanFixture.h
        LIBS plan_screen platform_ui_testing platform_settings Qt6::Test)
endif()

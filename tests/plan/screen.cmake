# The coverage input screen, driven offscreen with real key and mouse events.
if(TARGET plan_screen)
    plenora_add_test(NAME tests_plan_screen PREFIX plan/screen
        SOURCES
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/screen_test_main.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/ScreenFixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/screen/ScreenFixture.h
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/CascadeTest.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/ColumnTitlesTest.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/frmHosyouTest.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/Interaction.cpp ${CMAKE_CURRENT_SOURCE_DIR}/screen/Interaction.h
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/Products.cpp ${CMAKE_CURRENT_SOURCE_DIR}/screen/Products.h
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/ScreenshotTest.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/screen/WLM12Test.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/PlanFixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PlanFixture.h
        LIBS plan_screen platform_ui_testing platform_settings Qt6::Test)
endif()

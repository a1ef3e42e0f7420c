# The plan dialogs driven offscreen with real key and mouse events, and the
# inverse calculation and option checks on small hand-checkable installations.
plenora_add_test(NAME tests_plan_dialogs PREFIX plan/dialogs
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/DialogFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/DialogFixture.h
        ${CMAKE_CURRENT_LIST_DIR}/dialogs_test_main.cpp
        ${CMAKE_CURRENT_LIST_DIR}/OptionChecksTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_PgyakuzanTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_PlanSetteiTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_SaitekiSetteiTest.cpp
    LIBS plan_dialogs plan_testing install_builder platform_ui_testing Qt6::Test)

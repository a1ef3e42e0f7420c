# plenora_add_test(NAME <target> PREFIX <folder> [GUI] SOURCES ... LIBS ...)
# Builds one GoogleTest executable and registers its cases with CTest, each
# case name prefixed with the folder it tests (for instance "platform/text.").
# GUI: the executable drives forms and gets the widget application's main
# (tests/support/gui_test_main.cpp) in place of gtest's.
# Parameterised cases are named by their suite's name generator only: CTest
# lists no parameter values, so that a name stays the same from build to build.
function(plenora_add_test)
    cmake_parse_arguments(T "GUI" "NAME;PREFIX" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(T_GUI)
        set(main test_support_gui_main)
    else()
        set(main GTest::gtest_main)
    endif()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${main} GTest::gtest GTest::gmock)
    target_compile_definitions(${T_NAME} PRIVATE
        PLENORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        PLENORA_BIN_DIR="${PLENORA_BIN_DIR}")
    gtest_discover_tests(${T_NAME}
        TEST_PREFIX "${T_PREFIX}."
        NO_PRETTY_VALUES
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# plenora_add_test(NAME <target> PREFIX <folder> SOURCES ... LIBS ...)
# Builds one GoogleTest executable and registers its cases with CTest, each
# case name prefixed with the folder it tests (for instance "platform/text.").
function(plenora_add_test)
    cmake_parse_arguments(T "" "NAME;PREFIX" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${T_NAME} PRIVATE
        PLENORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        PLENORA_BIN_DIR="${PLENORA_BIN_DIR}")
    gtest_discover_tests(${T_NAME}
        TEST_PREFIX "${T_PREFIX}."
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

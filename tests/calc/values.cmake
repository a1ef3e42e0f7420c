# The value functions of a product line and the accounting split.
add_library(calc_values_fixture STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ValuesFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/ValuesFixture.h)
target_link_libraries(calc_values_fixture PUBLIC calc install_builder plan_testing)

plenora_add_test(NAME tests_calc_values PREFIX calc
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/CLS_KEIRISHORITest.cpp
    LIBS calc calc_values_fixture)

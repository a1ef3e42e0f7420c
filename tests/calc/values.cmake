# The value functions of a product line and the accounting split.
add_library(calc_values_fixture STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ValuesFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/ValuesFixture.h)
target_link_libraries(calc_values_fixture PUBLIC calc install_builder plan_testing)

plenora_add_test(NAME tests_calc_values PREFIX calc
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUII_SonkinTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUII_ValuesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUII_SRitsuTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/CLS_KEIRISHORITest.cpp
    LIBS calc calc_values_fixture)

# The same on the demo installation (its generator linked whole, so that its
# data source registers).
plenora_add_test(NAME tests_calc_values_demo PREFIX calc
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUII_DemoTest.cpp
    LIBS calc plan_testing install_builder "$<LINK_LIBRARY:WHOLE_ARCHIVE,install_generator>")

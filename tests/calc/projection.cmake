# The value projection run, its premiums and its totals.
add_library(projection_fixture STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ProjectionFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/ProjectionFixture.h)
target_link_libraries(projection_fixture PUBLIC calc install_builder)

plenora_add_test(NAME tests_calc_projection PREFIX calc
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProjectionPremiumsTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUIIRunTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUIITotalsTest.cpp
    LIBS calc projection_fixture plan_testing)

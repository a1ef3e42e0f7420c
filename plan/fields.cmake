# Customer, date and tax fields of the coverage screen: the birth-date rules
# (no widgets, tested headless) and the screen's handlers of those fields.
add_library(plan_fields STATIC
    BirthDateEntry.cpp BirthDateEntry.h
)
target_link_libraries(plan_fields PUBLIC plan shell platform_text Qt6::Core)

if(TARGET plan_screen)
    target_sources(plan_screen PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/frmHosyou_Customer.cpp)
    target_link_libraries(plan_screen PUBLIC plan_fields)
endif()

# The coverage input screen frmHosyou: its controls, start-up, product-line
# cascade, row fields and column titles. The customer fields (fields.cmake)
# and the premium run, set plans and doors (doors.cmake) add their sources to
# this library.
add_library(plan_screen STATIC
    ${CMAKE_CURRENT_SOURCE_DIR}/CoverageScreenDoor.cpp ${CMAKE_CURRENT_SOURCE_DIR}/CoverageScreenDoor.h
    ${CMAKE_CURRENT_SOURCE_DIR}/HosyouGlobals.cpp ${CMAKE_CURRENT_SOURCE_DIR}/HosyouGlobals.h
    ${CMAKE_CURRENT_SOURCE_DIR}/frmHosyou.cpp ${CMAKE_CURRENT_SOURCE_DIR}/frmHosyou.h
    ${CMAKE_CURRENT_SOURCE_DIR}/frmHosyou_ColumnTitles.cpp
)
target_link_libraries(plan_screen PUBLIC plan shell platform_ui platform_ini platform_text Qt6::Widgets)
if(TARGET plan_rules)
    target_link_libraries(plan_screen PUBLIC plan_rules)
endif()
if(TARGET plan_dialogs)
    target_link_libraries(plan_screen PUBLIC plan_dialogs)
endif()

# The main program's menu opens this screen.
if(TARGET Plenora2012)
    target_link_libraries(Plenora2012 PRIVATE plan_screen)
endif()

# Premium run, set plans, doors, storage and exit of the coverage screen.
#
# plan_doors: what the doors need without a widget (the design record, the
# set-plan records and their rules, the value workbooks, the set-plan help,
# the forms and the storage dialog the doors open by name).
add_library(plan_doors STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CLS_HOSYOU_INFO.cpp ${CMAKE_CURRENT_LIST_DIR}/CLS_HOSYOU_INFO.h
    ${CMAKE_CURRENT_LIST_DIR}/DesignStorageDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/DesignStorageDialog.h
    ${CMAKE_CURRENT_LIST_DIR}/DoorsError.cpp ${CMAKE_CURRENT_LIST_DIR}/DoorsError.h
    ${CMAKE_CURRENT_LIST_DIR}/HosyouForms.cpp ${CMAKE_CURRENT_LIST_DIR}/HosyouForms.h
    ${CMAKE_CURRENT_LIST_DIR}/SetPlanHelp.cpp ${CMAKE_CURRENT_LIST_DIR}/SetPlanHelp.h
    ${CMAKE_CURRENT_LIST_DIR}/SetPlanRecord.h
    ${CMAKE_CURRENT_LIST_DIR}/SetPlanValues.cpp ${CMAKE_CURRENT_LIST_DIR}/SetPlanValues.h
    ${CMAKE_CURRENT_LIST_DIR}/ValueWorkbooks.cpp ${CMAKE_CURRENT_LIST_DIR}/ValueWorkbooks.h
)
target_link_libraries(plan_doors PUBLIC plan shell platform_ui platform_text Qt6::Core)

# The screen's own members of the premium run, set plans and doors.
if(TARGET plan_screen)
    target_sources(plan_screen PRIVATE
        ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_Doors.cpp
        ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_PremiumRun.cpp
        ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_SetPlans.cpp
        ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_Storage.cpp
    )
    target_link_libraries(plan_screen PUBLIC plan_doors calc)
endif()

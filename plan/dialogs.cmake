# The plan dialogs of the coverage screen (inverse calculation from a premium,
# optimal kata and term setting, preset plans of the hospital product) and the
# members of CLS_GAMEN_SINGLE that price lines: the inverse calculation and
# the option-report checks.
add_library(plan_dialogs STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CLS_GAMEN_SINGLE_Gyakuzan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CLS_GAMEN_SINGLE_OptionChecks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_Pgyakuzan.cpp ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_Pgyakuzan.h
    ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_PlanSettei.cpp ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_PlanSettei.h
    ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_SaitekiSettei.cpp ${CMAKE_CURRENT_LIST_DIR}/frmHosyou_SaitekiSettei.h
)
target_link_libraries(plan_dialogs PUBLIC plan calc shell platform_ui platform_text Qt6::Widgets)

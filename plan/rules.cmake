# The underwriting rules of one product row (members of CLS_GAMEN_MULTI that
# need the sum factors of the value calculation) and the rules of the coverage
# screen: transition gate, input checks, credit card, rider combinations and
# amounts, minimum premium.
add_library(plan_rules STATIC
    A_CommonFunction.cpp A_CommonFunction.h
    CLS_GAMEN_MULTI_Naiki.cpp
)
target_link_libraries(plan_rules PUBLIC plan calc shell platform_ui platform_db platform_text
    Qt6::Core)

# The underwriting rules of one product row and the rules of the coverage
# screen, on minimal installations and the in-memory screen.
plenora_add_test(NAME tests_plan_rules PREFIX plan
    SOURCES
        rules/RulesFixture.cpp rules/RulesFixture.h
        rules/ChkNaikiTest.cpp
        rules/GateTest.cpp
        rules/InputChecksTest.cpp
        rules/CreditCardTest.cpp
        rules/RiderRulesTest.cpp
        rules/HospitalRulesTest.cpp
        rules/MinimumPremiumTest.cpp
    LIBS plan_rules plan_testing install_builder platform_ui_testing)

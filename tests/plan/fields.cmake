# The birth-date rules of the coverage screen, headless.
if(TARGET plan_fields)
    plenora_add_test(NAME tests_plan_fields PREFIX plan/fields
        SOURCES BirthDateEntryTest.cpp
        LIBS plan_fields)
endif()

# The values of one product line that the projection is built from (cash
# values, reserves, sum-insured factors, advance payments held) and the
# accounting split of a premium.
target_sources(calc PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUII.h
    ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUII_Kept.h
    ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUII_Values.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUII_Sonkin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CLS_KEIRISHORI.h
    ${CMAKE_CURRENT_LIST_DIR}/CLS_KEIRISHORI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SonkinRates.h
    ${CMAKE_CURRENT_LIST_DIR}/SonkinRates.cpp
)

# The value projection run and its totals.
target_sources(calc PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CLS_CALCSUII.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProjectionPremiums.cpp ${CMAKE_CURRENT_LIST_DIR}/ProjectionPremiums.h
)

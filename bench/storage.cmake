# The saved-design store: the listing of 1,000 designs (half with set plans)
# and the overwrite of a design with three set plans.
add_executable(bench_storage ${CMAKE_CURRENT_SOURCE_DIR}/storage/DesignStoreBench.cpp)
target_link_libraries(bench_storage PRIVATE plan_design platform_ui_testing install_builder benchmark::benchmark)
set_target_properties(bench_storage PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

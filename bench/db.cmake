# Keyed open + one-row look-up + close of System.mdb, as the resolver does it.
add_executable(bench_db ${CMAKE_CURRENT_SOURCE_DIR}/db/SystemLookupBench.cpp)
target_link_libraries(bench_db PRIVATE install_builder benchmark::benchmark)
set_target_properties(bench_db PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PLENORA_BENCH_OUTPUT_DIR})

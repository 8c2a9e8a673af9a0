# Data-set XML round trip and DoSqlUpdate, each against the bare work it cannot avoid.
add_executable(dataset_bench ${CMAKE_CURRENT_LIST_DIR}/dataset_bench.cpp)
target_link_libraries(dataset_bench PRIVATE DataSetLib benchmark::benchmark SQLite::SQLite3 pugixml::pugixml)

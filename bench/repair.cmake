# The component-id check of a whole project against reading its drawings and table.
add_executable(repair_bench ${CMAKE_CURRENT_LIST_DIR}/repair_bench.cpp)
zv_caller_executable(repair_bench)
target_link_libraries(repair_bench PRIVATE zvbench_project benchmark::benchmark pugixml::pugixml)

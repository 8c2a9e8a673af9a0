# The automatic bill and quota assignment of a whole project against copying its item rows.
add_executable(autoqdde_bench ${CMAKE_CURRENT_LIST_DIR}/autoqdde_bench.cpp)
zv_caller_executable(autoqdde_bench)
target_link_libraries(autoqdde_bench PRIVATE zvbench_project benchmark::benchmark pugixml::pugixml)

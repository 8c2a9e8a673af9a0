# The component-id refresh of every floor against the check-only pass over the same project.
add_executable(refresh_bench ${CMAKE_CURRENT_LIST_DIR}/refresh_bench.cpp)
zv_caller_executable(refresh_bench)
target_link_libraries(refresh_bench PRIVATE zvbench_project benchmark::benchmark pugixml::pugixml)

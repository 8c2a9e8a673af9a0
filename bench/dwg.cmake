# Reading a drawing file against reading its bytes and their checksum.
add_executable(dwg_bench ${CMAKE_CURRENT_LIST_DIR}/dwg_bench.cpp)
zv_caller_executable(dwg_bench)
target_link_libraries(dwg_bench PRIVATE ObjectARX CustomEntities Win32 benchmark::benchmark)

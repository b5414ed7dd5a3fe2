# Projectile frame cost: mixed flights fired continuously at a crowd of enemies.
add_executable(projectile_bench ${CMAKE_CURRENT_LIST_DIR}/projectile_bench.cpp)
target_link_libraries(projectile_bench PRIVATE game eng_headless benchmark::benchmark_main)

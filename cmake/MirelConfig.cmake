# The Mirel runtime, for a game module:
#
#     find_package(Mirel REQUIRED)
#     add_library(my_game MODULE game_tool.cpp)
#     target_link_libraries(my_game PRIVATE Mirel::runtime)
#
# The runtime's headers include those of these libraries.
include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(Boost 1.81 COMPONENTS json)
find_dependency(fmt)
find_dependency(glm)
find_dependency(Protobuf)

include(${CMAKE_CURRENT_LIST_DIR}/MirelTargets.cmake)

# The oldest CMake that builds and tests hello_world, Debian 12's. Each
# project and script of the tree includes this file and then calls
# cmake_minimum_required(VERSION ${HELLO_WORLD_CMAKE_MINIMUM}).
set(HELLO_WORLD_CMAKE_MINIMUM 3.25)

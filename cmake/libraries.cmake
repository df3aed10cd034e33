# Every library comes from the system's packages, which tools/setup.sh installs.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest CONFIG QUIET)
find_package(benchmark CONFIG QUIET)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(Host REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf epoxy openal stb)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(Recast INTERFACE IMPORTED)
target_include_directories(Recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

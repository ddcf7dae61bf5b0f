find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 raqm fribidi fontconfig libunibreak sqlite3)
pkg_check_modules(CLIPPER REQUIRED IMPORTED_TARGET polyclipping)

find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)

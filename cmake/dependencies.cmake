# Every library comes from the system's packages; tools/packages.txt lists them.

find_package(Boost 1.81 REQUIRED CONFIG)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)

# A precompiled header serves only targets with the same definitions: every target gets those that matter, and SDL
# loses the feature macros of its own dependencies.
add_compile_definitions(_REENTRANT FMT_SHARED BOOST_ALL_NO_LIB)
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")

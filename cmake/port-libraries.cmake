# SDL2 and SDL2_ttf (with FreeType) for a cross-compiled port, from the prefix
# scripts/ports/libs.sh prints (pass it in CMAKE_PREFIX_PATH; on Emscripten
# also SDL2_DIR and SDL2_ttf_DIR, since its sysroot has an SDL2 of its own).
# They stand behind the same target name the native build gets from pkg-config.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
# No SDL2main: the game's main() is its entry on every system, and reads its
# arguments through the platform (see platform/CommandLine.h).
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)

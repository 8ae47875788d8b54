# SDL2 and SDL2_ttf (with FreeType) for a cross-compiled port, from the prefix
# scripts/ports/libs.sh prints (pass it in CMAKE_PREFIX_PATH; on Emscripten
# also SDL2_DIR and SDL2_ttf_DIR, since its sysroot has an SDL2 of its own).
# They stand behind the same target name the native build gets from pkg-config.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)
if(TARGET SDL2::SDL2main)
  target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2main)
endif()

# SDL2 and SDL2_ttf (with FreeType) for a cross-compiled port, from the prefix
# scripts/ports/libs.sh prints (pass it in CMAKE_PREFIX_PATH). They stand
# behind the same target name the native build gets from pkg-config.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
if(EMSCRIPTEN)
  # Plain archives and headers (no CMake files of their own); Emscripten's
  # toolchain searches only its sysroot, which has an SDL2 port of its own,
  # so the prefix is named outright.
  list(GET CMAKE_PREFIX_PATH 0 TARVIK_PORT_PREFIX)
  foreach(library SDL2_ttf SDL2 freetype)
    if(NOT EXISTS ${TARVIK_PORT_PREFIX}/lib/lib${library}.a)
      message(FATAL_ERROR "${TARVIK_PORT_PREFIX} has no lib${library}.a: build it with scripts/ports/libs.sh wasm")
    endif()
    # By full path: emcc turns -lSDL2 into its own port, which would download.
    target_link_libraries(PkgConfig::SDL2 INTERFACE ${TARVIK_PORT_PREFIX}/lib/lib${library}.a)
  endforeach()
  # Before emcc's own include folders, which hold SDL 1.2's headers.
  target_include_directories(PkgConfig::SDL2 BEFORE INTERFACE ${TARVIK_PORT_PREFIX}/include/SDL2
                             ${TARVIK_PORT_PREFIX}/include/freetype2)
else()
  find_package(SDL2 REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  # No SDL2main: the game's main() is its entry on every system, and reads its
  # arguments through the platform (see platform/CommandLine.h).
  target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)
endif()

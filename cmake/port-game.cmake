# The game of a port and its folder ${CMAKE_BINARY_DIR}/game: the program,
# the levels the native build compiled, the sounds. Included by the top
# CMakeLists.txt when TARVIK_GAME_ONLY is on.
#
# The packages ship the starting record, written by the native level compiler
# into dist/, where no game plays: never a game folder's Rec.dat, which holds
# whatever the last game there left (the native build's folder is played by
# its tests, the Windows one under Wine).
set(TARVIK_NATIVE_GAME_DIR "" CACHE PATH "The game folder of a native build of the same sources (its Levels.dat)")
set(TARVIK_LEVELC "" CACHE FILEPATH "The level compiler of that native build (it writes the starting record)")
set(GAME_DIR ${CMAKE_BINARY_DIR}/game)
set_target_properties(tarvik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR})

if(NOT EXISTS "${TARVIK_NATIVE_GAME_DIR}/Levels.dat" OR NOT EXISTS "${TARVIK_LEVELC}")
  message(FATAL_ERROR "A port needs a native build of the same sources: TARVIK_NATIVE_GAME_DIR, its game folder "
                      "with Levels.dat, and TARVIK_LEVELC, its tools/levelc")
endif()
configure_file(${TARVIK_NATIVE_GAME_DIR}/Levels.dat ${GAME_DIR}/Levels.dat COPYONLY)
set(TARVIK_SHIPPED_RECORD ${CMAKE_BINARY_DIR}/dist/Rec.dat)
add_custom_command(OUTPUT ${TARVIK_SHIPPED_RECORD}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
  COMMAND ${TARVIK_LEVELC} --record ${TARVIK_SHIPPED_RECORD}
  DEPENDS ${TARVIK_LEVELC}
  COMMENT "Writing the shipped starting record"
  VERBATIM)
add_custom_target(shipped_record DEPENDS ${TARVIK_SHIPPED_RECORD})
add_dependencies(tarvik shipped_record)

file(GLOB GAME_SOUNDS ${CMAKE_SOURCE_DIR}/assets/Sound/*.wav)
foreach(wav ${GAME_SOUNDS})
  get_filename_component(name ${wav} NAME)
  configure_file(${wav} ${GAME_DIR}/Sound/${name} COPYONLY)
endforeach()

if(WIN32)
  # A windowed program (no console window of its own), with its icon and
  # version information; one program, no libgcc or libstdc++ DLLs beside it.
  enable_language(RC)
  set_target_properties(tarvik PROPERTIES WIN32_EXECUTABLE TRUE)
  set(TARVIK_ICON ${CMAKE_SOURCE_DIR}/assets/icons/tarvik.ico)
  if(PROJECT_VERSION_PATCH)
    set(TARVIK_VERSION_PATCH ${PROJECT_VERSION_PATCH})
  else()
    set(TARVIK_VERSION_PATCH 0)
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/dist/windows/tarvik.rc.in ${CMAKE_BINARY_DIR}/tarvik.rc @ONLY)
  target_sources(tarvik PRIVATE ${CMAKE_BINARY_DIR}/tarvik.rc)
  target_link_options(tarvik PRIVATE -static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)
  include(${CMAKE_SOURCE_DIR}/cmake/windows-package.cmake)
endif()

if(EMSCRIPTEN)
  include(${CMAKE_SOURCE_DIR}/cmake/web-site.cmake)
endif()

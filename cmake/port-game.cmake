# The game of a port and its folder ${CMAKE_BINARY_DIR}/game: the program,
# and the data the native build made (Levels.dat, the starting Rec.dat) with
# the sounds. Included by the top CMakeLists.txt when TARVIK_GAME_ONLY is on.
set(TARVIK_NATIVE_GAME_DIR "" CACHE PATH "The game folder of a native build of the same sources (its Levels.dat and Rec.dat)")
set(GAME_DIR ${CMAKE_BINARY_DIR}/game)
set_target_properties(tarvik PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR})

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

file(GLOB GAME_SOUNDS ${CMAKE_SOURCE_DIR}/assets/Sound/*.wav)
foreach(wav ${GAME_SOUNDS})
  get_filename_component(name ${wav} NAME)
  configure_file(${wav} ${GAME_DIR}/Sound/${name} COPYONLY)
endforeach()
if(TARVIK_NATIVE_GAME_DIR)
  foreach(name Levels.dat Rec.dat)
    if(NOT EXISTS ${TARVIK_NATIVE_GAME_DIR}/${name})
      message(FATAL_ERROR "${TARVIK_NATIVE_GAME_DIR} has no ${name}: build the native game first")
    endif()
    configure_file(${TARVIK_NATIVE_GAME_DIR}/${name} ${GAME_DIR}/${name} COPYONLY)
  endforeach()
endif()

if(EMSCRIPTEN)
  include(${CMAKE_SOURCE_DIR}/cmake/web-site.cmake)
endif()

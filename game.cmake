# The ready-to-run game folder ${GAME_DIR}: the program reads Levels.dat and
# Rec.dat from its current directory and plays Sound/*.wav from there.
# Levels.dat and Rec.dat come from the target game_levels (tools/) when it exists.

file(GLOB GAME_SOUNDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Sound/*.wav)
set(GAME_SOUND_COPIES "")
foreach(wav ${GAME_SOUNDS})
  get_filename_component(name ${wav} NAME)
  add_custom_command(
    OUTPUT ${GAME_DIR}/Sound/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIR}/Sound
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${wav} ${GAME_DIR}/Sound/${name}
    DEPENDS ${wav}
    COMMENT "Game folder: Sound/${name}"
    VERBATIM)
  list(APPEND GAME_SOUND_COPIES ${GAME_DIR}/Sound/${name})
endforeach()

add_custom_target(game_folder ALL DEPENDS ${GAME_SOUND_COPIES})
# tools/ is added before this file is included, so the target is known by now.
if(TARGET game_levels)
  add_dependencies(game_folder game_levels)
endif()
add_dependencies(tarvik game_folder)

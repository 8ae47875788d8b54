# The installed game: bin/tarvik is the game itself. It finds the shipped data
# in share/tarvik/ relative to itself and keeps the record in the player's own
# folder (platform/FileStorage.h). Then the desktop entry, icons, AppStream
# metadata, manual page and documents, and the Debian package made from the
# same rules (cpack -G DEB).
include(GNUInstallDirs)

set(TARVIK_ID io.github.tarvik.Tarvik)  # the desktop id, the icon name, the AppStream id
set(TARVIK_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarvik)
set(TARVIK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tarvik)
set(DIST_OUT ${CMAKE_BINARY_DIR}/dist)

# The shipped record is always the starting one, whatever the build's game
# folder holds after a developer's games; the manual page and the change log
# are compressed as Debian wants them.
configure_file(dist/tarvik.6.in ${DIST_OUT}/tarvik.6 @ONLY)
configure_file(dist/tarvik.ru.6.in ${DIST_OUT}/tarvik.ru.6 @ONLY)
configure_file(dist/changelog.in ${DIST_OUT}/changelog @ONLY)
set(METAINFO_CONTACTS "")
if(TARVIK_MAKER_WEB)
  string(APPEND METAINFO_CONTACTS "  <url type=\"homepage\">https://${TARVIK_MAKER_WEB}</url>\n")
endif()
if(TARVIK_MAKER_MAIL)
  string(APPEND METAINFO_CONTACTS "  <update_contact>${TARVIK_MAKER_MAIL}</update_contact>\n")
endif()
configure_file(dist/${TARVIK_ID}.metainfo.xml.in ${DIST_OUT}/${TARVIK_ID}.metainfo.xml @ONLY)
add_custom_command(OUTPUT ${DIST_OUT}/Rec.dat
  COMMAND levelc --record ${DIST_OUT}/Rec.dat
  DEPENDS levelc
  COMMENT "Writing the shipped starting record")
foreach(doc tarvik.6 tarvik.ru.6 changelog)
  add_custom_command(OUTPUT ${DIST_OUT}/${doc}.gz
    COMMAND gzip -9nkf ${DIST_OUT}/${doc}
    DEPENDS ${DIST_OUT}/${doc}
    COMMENT "Compressing ${doc}")
endforeach()
add_custom_target(install_files ALL DEPENDS ${DIST_OUT}/Rec.dat ${DIST_OUT}/tarvik.6.gz ${DIST_OUT}/tarvik.ru.6.gz
  ${DIST_OUT}/changelog.gz)

# Debian keeps games in /usr/games: the package build asks for that folder
# through the environment (dist/cpack_options.cmake); elsewhere it is bin/. Both
# lie one level under the prefix, so ../share/tarvik from the game holds.
install(CODE "set(TARVIK_PROGRAM_DIR \"\$ENV{TARVIK_PROGRAM_DIR}\")
  if(NOT TARVIK_PROGRAM_DIR)
    set(TARVIK_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
  endif()")
install(TARGETS tarvik RUNTIME DESTINATION \${TARVIK_PROGRAM_DIR})
install(FILES ${GAME_DIR}/Levels.dat ${DIST_OUT}/Rec.dat DESTINATION ${TARVIK_DATA_DIR})
install(FILES ${GAME_SOUNDS} DESTINATION ${TARVIK_DATA_DIR}/Sound)
install(FILES dist/${TARVIK_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DIST_OUT}/${TARVIK_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES assets/icons/tarvik-${size}.png RENAME ${TARVIK_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES assets/icons/tarvik.svg RENAME ${TARVIK_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${DIST_OUT}/tarvik.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${DIST_OUT}/tarvik.ru.6.gz RENAME tarvik.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)
install(FILES LICENSE README.md README.ru.md dist/copyright ${DIST_OUT}/changelog.gz DESTINATION ${TARVIK_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvik)
set(CPACK_PACKAGE_VENDOR "The Tarvik project")
set(CPACK_PACKAGE_CONTACT "${TARVIK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade puzzle game: a young beaver finds his way out of a cellar")
set(CPACK_PACKAGE_DESCRIPTION [=[
A young beaver has tumbled into a dark cellar. Walk, ride the lifts, grab
what you can and find the way out, level after level. Every move costs
energy, creatures patrol the floors, and the best score is kept as the
record. Played with the keyboard, the mouse or a gamepad.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(TARVIK_MAKER_WEB)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://${TARVIK_MAKER_WEB})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Text needs a font with Russian letters: DejaVu always, the playful one if it can.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comfortaa")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/dist/cpack_options.cmake)
include(CPack)

# What a Windows player gets: the game folder with the fonts, the licences and
# a read-me beside the program; the folder zipped (`windows_zip`) and an
# installer made by NSIS (`windows_installer`). Included by port-game.cmake.

# Windows has neither font: the ones the game falls back to on Debian travel
# with it (their licences allow it), in the folder the game looks in first.
set(TARVIK_WINDOWS_FONTS
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf /usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf
    CACHE STRING "The fonts the Windows game carries")
file(COPY ${TARVIK_WINDOWS_FONTS} DESTINATION ${GAME_DIR}/Fonts)

# The licences of everything inside: ours, the libraries' as their Debian
# source packages state them (scripts/ports/libs.sh puts them beside the
# libraries), and the fonts' packages'.
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${GAME_DIR}/Licences/Tarvik.txt COPYONLY)
find_path(TARVIK_LIBRARY_LICENCES SDL2.txt PATH_SUFFIXES share/licenses/debian NO_CMAKE_FIND_ROOT_PATH)
if(NOT TARVIK_LIBRARY_LICENCES)
  message(FATAL_ERROR "No licences beside the libraries in ${CMAKE_PREFIX_PATH}: build them with scripts/ports/libs.sh")
endif()
foreach(name SDL2 SDL2_ttf FreeType)
  configure_file(${TARVIK_LIBRARY_LICENCES}/${name}.txt ${GAME_DIR}/Licences/${name}.txt COPYONLY)
endforeach()
foreach(entry Comfortaa=fonts-comfortaa DejaVu=fonts-dejavu-core)
  string(REPLACE "=" ";" entry ${entry})
  list(GET entry 0 name)
  list(GET entry 1 package)
  configure_file(/usr/share/doc/${package}/copyright ${GAME_DIR}/Licences/${name}.txt COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/dist/windows/README.txt ${GAME_DIR}/README.txt COPYONLY)
# The game folder plays under Wine: its record is written once, then left to
# the games there; the packages take the shipped one.
add_custom_command(OUTPUT ${GAME_DIR}/Rec.dat
  COMMAND ${TARVIK_LEVELC} --record ${GAME_DIR}/Rec.dat
  COMMENT "Writing the starting record ${GAME_DIR}/Rec.dat"
  VERBATIM)
add_custom_target(game_record DEPENDS ${GAME_DIR}/Rec.dat)
add_dependencies(tarvik game_record)
# What the packages are made of, besides the program.
set(package_inputs ${GAME_DIR}/Levels.dat ${TARVIK_SHIPPED_RECORD} ${TARVIK_WINDOWS_FONTS}
    ${CMAKE_SOURCE_DIR}/dist/windows/README.txt ${CMAKE_SOURCE_DIR}/LICENSE)

# The zip holds one folder named for the version.
set(TARVIK_ZIP_NAME tarvik-${PROJECT_VERSION}-win64)
set(TARVIK_ZIP ${CMAKE_BINARY_DIR}/${TARVIK_ZIP_NAME}.zip)
set(stage ${CMAKE_BINARY_DIR}/zip-stage)
add_custom_command(OUTPUT ${TARVIK_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GAME_DIR} ${stage}/${TARVIK_ZIP_NAME}
  COMMAND ${CMAKE_COMMAND} -E copy ${TARVIK_SHIPPED_RECORD} ${stage}/${TARVIK_ZIP_NAME}/Rec.dat
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${TARVIK_ZIP} --format=zip ${TARVIK_ZIP_NAME}
  DEPENDS tarvik ${package_inputs}
  COMMENT "The portable zip: ${TARVIK_ZIP_NAME}.zip"
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${TARVIK_ZIP})

find_program(MAKENSIS makensis)
if(MAKENSIS)
  set(TARVIK_SETUP ${CMAKE_BINARY_DIR}/tarvik-${PROJECT_VERSION}-setup.exe)
  add_custom_command(OUTPUT ${TARVIK_SETUP}
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DGAME_DIR=${GAME_DIR} -DRECORD=${TARVIK_SHIPPED_RECORD}
            -DOUT_FILE=${TARVIK_SETUP} -DICON=${TARVIK_ICON} ${CMAKE_SOURCE_DIR}/dist/windows/tarvik.nsi
    DEPENDS tarvik ${CMAKE_SOURCE_DIR}/dist/windows/tarvik.nsi ${package_inputs}
    COMMENT "The installer: tarvik-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
  add_custom_target(windows_installer ALL DEPENDS ${TARVIK_SETUP})
else()
  message(WARNING "makensis is missing: no installer (scripts/setup.sh ports installs nsis)")
endif()

# The Windows side of the game's files, as a test program for Wine.
set(TARVIK_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's googletest)")
if(EXISTS ${TARVIK_GTEST_SOURCE}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TARVIK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_executable(windows_storage_tests ${CMAKE_SOURCE_DIR}/tests/windows/storage_test.cpp
                                       ${CMAKE_SOURCE_DIR}/platform/FileStorage.cpp
                                       ${CMAKE_SOURCE_DIR}/platform/FileStorageWindows.cpp)
  target_include_directories(windows_storage_tests PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(windows_storage_tests PRIVATE GTest::gtest_main)
  target_link_options(windows_storage_tests PRIVATE -static -static-libgcc -static-libstdc++)
endif()

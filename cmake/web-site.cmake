# The browser game as a static site, ${CMAKE_BINARY_DIR}/site: the page and
# its script and style, tarvik.js (which fetches tarvik.wasm and tarvik.data),
# the licences. tarvik.data is the game folder as the program sees it: /data
# holds Levels.dat, the starting Rec.dat, the sounds and the fonts; the
# player's record lives in the browser's storage, mounted at /player by the
# page before the game starts. Included by port-game.cmake.
set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
set_target_properties(tarvik PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR})

# The browser has none of the game's fonts: the ones it falls back to on
# Debian travel with it, in the folder the game looks in first.
set(TARVIK_WEB_FONTS /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
    CACHE STRING "The fonts the browser game carries")
file(COPY ${TARVIK_WEB_FONTS} DESTINATION ${GAME_DIR}/Fonts)

# A self-built SDL lacks two helpers Emscripten's own SDL port would pull in;
# a file, because CMake mangles the dollars on a command line.
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json "[\"$autoResumeAudioContext\",\"$dynCall\"]")
# ASYNCIFY lets the desktop loop, its modal dialogs and its waits for a sound
# give the browser its turn inside SDL_Delay; the tick stays the desktop's.
# The page starts the program itself, once the player's storage is read.
target_link_options(tarvik PRIVATE -sASYNCIFY -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sINVOKE_RUN=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"callMain\"]"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json"
  "--preload-file=${GAME_DIR}@/data" "--preload-file=${TARVIK_SHIPPED_RECORD}@/data/Rec.dat")
set_property(TARGET tarvik APPEND PROPERTY LINK_DEPENDS ${GAME_DIR}/Levels.dat ${TARVIK_SHIPPED_RECORD})
# The page carries the shipped record alone: a Rec.dat left here by an older
# build would be a second /data/Rec.dat.
file(REMOVE ${GAME_DIR}/Rec.dat)

foreach(name index.html page.js page.css)
  configure_file(${CMAKE_SOURCE_DIR}/dist/web/${name} ${SITE_DIR}/${name} COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/assets/icons/tarvik.ico ${SITE_DIR}/favicon.ico COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/README.md ${SITE_DIR}/README.txt COPYONLY)

# The licences of everything the page carries, in one file: ours, the
# libraries' as their Debian source packages state them, the fonts'.
set(licences "Tarvik=${CMAKE_SOURCE_DIR}/LICENSE")
foreach(name SDL2 SDL2_ttf FreeType)
  list(APPEND licences "${name}=${TARVIK_PORT_PREFIX}/share/licenses/debian/${name}.txt")
endforeach()
list(APPEND licences "Comfortaa=/usr/share/doc/fonts-comfortaa/copyright" "DejaVu=/usr/share/doc/fonts-dejavu-core/copyright")
file(WRITE ${SITE_DIR}/licences.txt "")
foreach(entry ${licences})
  string(REPLACE "=" ";" entry ${entry})
  list(GET entry 0 name)
  list(GET entry 1 file)
  file(READ ${file} text)
  file(APPEND ${SITE_DIR}/licences.txt "==== ${name} ====\n\n${text}\n")
endforeach()

# Read by cpack while it packs: a Debian package puts the game's command in
# /usr/games (the install rules read this from the environment).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(ENV{TARVIK_PROGRAM_DIR} games)
endif()

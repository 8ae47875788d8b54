# Writes a C++ source that holds files as byte arrays, so that any compiler
# takes them (no assembler, no linker tricks). Run as a script:
#   cmake -DOUTPUT=file.cpp -DPREFIX=tarvik_bmp_ "-DFILES=name=path|name=path..." -P EmbedFiles.cmake
# Each file becomes `const unsigned char PREFIXname[]` and
# `const std::size_t PREFIXname_size`. The bytes are written as string literals
# of hex escapes: compilers read those far faster than lists of numbers.
string(CONCAT text "// Made by cmake/EmbedFiles.cmake at build time; do not edit.\n#include <cstddef>\n"
            "// GCC and Clang take literals of any length; they only warn under -Wpedantic.\n"
            "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n")
string(REPLACE "|" ";" FILES "${FILES}")
foreach(entry IN LISTS FILES)
  string(REGEX MATCH "^([A-Za-z0-9_]+)=(.*)$" _ "${entry}")
  set(name "${PREFIX}${CMAKE_MATCH_1}")
  file(READ "${CMAKE_MATCH_2}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  # 32 bytes a line.
  string(REPEAT "\\\\x.." 32 line)
  string(REGEX REPLACE "(${line})" "\\1\"\n\"" escaped "${escaped}")
  string(APPEND text "alignas(16) extern const unsigned char ${name}[] =\n\"${escaped}\";\n"
                     "extern const std::size_t ${name}_size = ${size};\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

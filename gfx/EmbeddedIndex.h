#pragma once
// The BMP files compiled into the program, listed by the build: one set of the
// pictures without words, and one set of those with words per language.
#include <cstddef>

struct EmbeddedPicture {
  const char* Name;  // "ImMenu"; nullptr ends a set
  const unsigned char* Bytes;
  const std::size_t* Size;
};

struct EmbeddedSet {
  const char* Language;  // "" for the pictures without words; nullptr ends the list
  EmbeddedPicture Pictures[20];
};

extern const EmbeddedSet EmbeddedSets[];

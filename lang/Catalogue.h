#pragma once
// The compiled-in catalogues, made at build time from lang/*.po.
#include "lang/Keys.h"

namespace lang {

struct Catalogue {
  const char* Code;           // "ru": the file's name
  const char* const* Texts;   // MsgCount texts in the order of Msg; nullptr where missing
  const char* const* Extra;   // names the reference catalogue lacks, up to a nullptr
};

// The reference catalogue (the game's own Russian) comes first.
extern const Catalogue Catalogues[];
extern const int CatalogueCount;
extern const char* const MsgNames[MsgCount];

}  // namespace lang

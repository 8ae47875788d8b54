/*
 * Turns the embedded BMP sets into a filled Pictures value. A request finds the set of its
 * language, decodes the wordless set and then that one into the same value, and puts each picture
 * in the member that the Holders table gives for its name. Callers either get a fresh value or
 * share one kept per language behind a mutex.
 */
#include "gfx/Pictures.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include "gfx/EmbeddedIndex.h"
#include "lang/Language.h"
#include "platform/Bmp.h"

namespace {

// Each picture's holder, by the name of its file.
const std::map<std::string, platform::Canvas Pictures::*> Holders = {
    {"ImRamka", &Pictures::ImRamka},     {"ImMenu", &Pictures::ImMenu},     {"ImSprite", &Pictures::ImSprite},
    {"ImButtons", &Pictures::ImButtons}, {"ImZv", &Pictures::ImZv},         {"Im_But", &Pictures::Im_But},
    {"Im_Pogr", &Pictures::Im_Pogr},     {"Im_Roja", &Pictures::Im_Roja},   {"Im_Bober", &Pictures::Im_Bober},
    {"Im_Luna", &Pictures::Im_Luna},     {"Im_Z1", &Pictures::Im_Z1},       {"Im_Z2", &Pictures::Im_Z2},
    {"Im_Buka", &Pictures::Im_Buka},     {"Im_End", &Pictures::Im_End},     {"Im_Text", &Pictures::Im_Text},
    {"Farewell", &Pictures::Farewell},
};

const EmbeddedSet* FindSet(const std::string& language) {
  for (const EmbeddedSet* set = EmbeddedSets; set->Language; ++set)
    if (language == set->Language) return set;
  return nullptr;
}

// Decodes the set into `p`; returns how many pictures it filled.
int DecodeSet(const EmbeddedSet& set, Pictures& p) {
  int filled = 0;
  for (const EmbeddedPicture* e = set.Pictures; e->Name; ++e) {
    const auto holder = Holders.find(e->Name);
    // A name in the embedded index needs an entry in Holders, or decoding stops here.
    if (holder == Holders.end()) throw std::logic_error(std::string("no holder for the picture ") + e->Name);
    std::string error;
    auto picture = platform::DecodeBmp(e->Bytes, *e->Size, &error);
    if (!picture) throw std::runtime_error(std::string("picture ") + e->Name + ": " + error);
    p.*(holder->second) = std::move(*picture);
    ++filled;
  }
  return filled;
}

}  // namespace

// The empty name is ruled out first because it marks the wordless set, which FindSet would find.
bool HasPictures(const std::string& language) { return !language.empty() && FindSet(language); }

Pictures DecodePictures(const std::string& language) {
  const EmbeddedSet* words = language.empty() ? nullptr : FindSet(language);
  if (!words) throw std::runtime_error("no pictures for the language '" + language + "'");
  Pictures p;
  const int filled = DecodeSet(*FindSet(""), p) + DecodeSet(*words, p);
  // Both sets together must fill 16 holders, the size of the table; a picture missing from both
  // leaves the sum at 15 and throws.
  if (filled != int(Holders.size())) throw std::logic_error("the embedded pictures do not fill every holder");
  return p;
}

Pictures DecodePictures() { return DecodePictures(lang::Current()); }

const Pictures& EmbeddedPictures(const std::string& language) {
  static std::mutex lock;
  static std::map<std::string, Pictures> decoded;
  std::lock_guard<std::mutex> hold(lock);
  auto found = decoded.find(language);
  // Decoding runs before the insertion, so a throw stores nothing and the next call tries again.
  // The lock stays held meanwhile, so a second caller waits instead of decoding the same set.
  if (found == decoded.end()) found = decoded.emplace(language, DecodePictures(language)).first;
  // The reference outlives the lock: a std::map does not move its entries on insertion, and none
  // is erased here.
  return found->second;
}

const Pictures& EmbeddedPictures() { return EmbeddedPictures(lang::Current()); }

/*
 * Finds texts by message number in the built-in catalogues and puts values into their
 * placeholders. One shared State holds the current language: Use replaces it, and Tr and Current
 * read it. Format passes the text from Tr on to Fill.
 */
#include "lang/Language.h"

#include <stdexcept>

#include "lang/Catalogue.h"

namespace lang {

namespace {

const Catalogue* Find(const std::string& code) {
  for (int i = 0; i < CatalogueCount; ++i)
    if (code == Catalogues[i].Code) return &Catalogues[i];
  return nullptr;
}

struct State {
  std::string Code = Reference;
  const Catalogue* Texts = Find(Reference);
};

// Built on the first call with the reference catalogue, so Tr has texts to read before Use has
// run.
State& Now() {
  static State state;
  return state;
}

}  // namespace

bool Known(const std::string& code) { return Find(code) != nullptr; }

std::string KnownList() {
  std::string list;
  for (int i = 0; i < CatalogueCount; ++i) list += (i ? "|" : "") + std::string(Catalogues[i].Code);
  return list;
}

std::string FromLocale(const std::string& locale) {
  // "ll", "ll_CC", "ll-CC", "ll_CC.charset@modifier": the letters up to the first mark.
  std::string code;
  for (char c : locale) {
    // Lowered by hand for ASCII, so the C locale has no say. "ru_RU.UTF-8" stops at '_' and gives
    // "ru".
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c < 'a' || c > 'z') break;
    code += c;
  }
  return Known(code) ? code : Fallback;
}

void Use(const std::string& code) {
  const Catalogue* texts = Find(code);
  // Thrown before the state is touched, so an unknown code leaves the current language in place.
  if (!texts) throw std::invalid_argument("no catalogue for the language '" + code + "'");
  Now() = {code, texts};
}

// The reference is to the shared state and shows the new code after the next Use; keep a copy to
// restore it, as Scoped does.
const std::string& Current() { return Now().Code; }

const char* Tr(Msg msg) {
  const int i = static_cast<int>(msg);
  if (const char* text = Now().Texts->Texts[i]) return text;
  // A catalogue short of a text (the catalogue test says which) shows the
  // fallback language's, then the game's own.
  if (const char* text = Find(Fallback)->Texts[i]) return text;
  return Catalogues[0].Texts[i];
}

// Values go straight to the output and are not scanned again: "{a} of {b}" with a = "{b}" and b =
// "3" gives "{b} of 3". A brace that starts no listed name is copied as it stands.
std::string Fill(const std::string& text, std::initializer_list<std::pair<const char*, std::string>> values) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == '{') {
      for (const auto& [name, value] : values) {
        const std::string mark = std::string("{") + name + "}";
        if (text.compare(i, mark.size(), mark) == 0) {
          out += value;
          i += mark.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::string Format(Msg msg, std::initializer_list<std::pair<const char*, std::string>> values) {
  return Fill(Tr(msg), values);
}

}  // namespace lang

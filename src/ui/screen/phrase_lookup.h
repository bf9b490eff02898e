// The one phrase lookup of the windows, their drawings and their reports:
// an English design text or drawn phrase to its text in the language in
// force, and the face of that language's font. Every screen model holds one
// (from its session) and answers its captions through it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "lang/phrase_list.h"

namespace vs {

class PhraseLookup {
 public:
  // No phrase list: every phrase shows its English key, the design fonts stay.
  PhraseLookup() = default;
  // Reads the program's phrase list and language font as they stand at each
  // call, so a language chosen later reaches windows loaded later.
  PhraseLookup(const PhraseList& phrases, const std::string& fontName) : phrases_(&phrases), font_(&fontName) {}
  // Any other translation (tests mark the phrases a drawing looks up).
  template <class Translate>
    requires std::is_invocable_r_v<std::string, Translate, std::string_view>
  PhraseLookup(Translate translate) : translate_(std::move(translate)) {}  // NOLINT: a lookup is a function

  // The text of the first phrase whose key equals `key` exactly; `key` itself
  // when there is none.
  std::string operator()(std::string_view key) const {
    if (translate_) return translate_(key);
    return phrases_ ? TranslatePhrase(*phrases_, key) : std::string(key);
  }
  // The face every translated control takes; empty: the design fonts stay.
  const std::string& FontName() const {
    static const std::string kNone;
    return font_ ? *font_ : kNone;
  }

 private:
  const PhraseList* phrases_ = nullptr;
  const std::string* font_ = nullptr;
  std::function<std::string(std::string_view)> translate_;
};

}  // namespace vs

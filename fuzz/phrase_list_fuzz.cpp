// Fuzz target: the phrase list ("Convert.pra") from any bytes, decoded from
// Windows-1252 and from a double-byte code page. Every key and text is UTF-8,
// and a lookup finds each key's first text.
#include "fuzz_support.h"
#include "lang/phrase_list.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;

namespace {

void Check(std::string_view bytes, const vs::CodePage& codePage) {
  const vs::PhraseList phrases = vs::ParsePhraseList(bytes, codePage);
  // Every field takes at least one byte of the input or ends at a comma.
  Require(phrases.size() <= bytes.size() / 2 + 1, "no more phrases than the input can hold");
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const vs::Phrase& p = phrases[i];
    Require(vs::fuzz::IsUtf8(p.Key) && vs::fuzz::IsUtf8(p.Text), "phrases are UTF-8", Shown(p.Key));
    const std::string shown = vs::TranslatePhrase(phrases, p.Key);
    std::size_t first = 0;
    while (phrases[first].Key != p.Key) ++first;
    Require(shown == phrases[first].Text, "a key shows the text of its first entry", Shown(p.Key));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vs::CodePage western(""), japanese("CP932");
  const std::string_view bytes = vs::fuzz::AsBytes(data, size);
  Check(bytes, western);
  Check(bytes, japanese);
  return 0;
}

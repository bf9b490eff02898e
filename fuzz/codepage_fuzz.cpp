// Fuzz target: the 8-bit code page conversion. Windows-1252 text decodes to
// UTF-8 and encodes back to the same bytes; a cut never splits a character
// and never keeps more bytes than asked; a double-byte code page (through
// iconv) and malformed UTF-8 give UTF-8 and "?", never garbage.
#include "core/codepage.h"
#include "fuzz_support.h"

using vs::fuzz::IsUtf8;
using vs::fuzz::Require;
using vs::fuzz::Shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vs::CodePage western(""), japanese("CP932");
  const std::string_view bytes = vs::fuzz::AsBytes(data, size);
  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);

  const std::string text = western.Decode(bytes);
  Require(IsUtf8(text), "Windows-1252 decodes to UTF-8", Shown(bytes));
  Require(western.Encode(text) == bytes, "every Windows-1252 byte round-trips", Shown(bytes));
  Require(western.Cut(text, cut) == western.Decode(bytes.substr(0, cut)), "a Windows-1252 cut keeps whole bytes",
          Shown(bytes));
  // Malformed UTF-8 still gives one byte per character.
  const std::string encoded = western.Encode(bytes);
  Require(encoded.size() <= bytes.size(), "an encoded text is no longer than its UTF-8", Shown(bytes));

  const std::string wide = japanese.Decode(bytes);
  Require(IsUtf8(wide), "a double-byte code page decodes to UTF-8", Shown(bytes));
  const std::string wideCut = japanese.Cut(wide, cut);
  Require(IsUtf8(wideCut), "a double-byte cut is UTF-8", Shown(bytes));
  Require(japanese.Encode(wideCut).size() <= cut, "a double-byte cut keeps at most the bytes asked", Shown(bytes));
  Require(IsUtf8(japanese.Decode(japanese.Encode(bytes))), "malformed UTF-8 encodes to something readable",
          Shown(bytes));
  return 0;
}

// Fuzz target: the sectioned text file (the language files). The input is
// a file, a section name, a key and a value, separated by NUL bytes, read
// under Windows-1252 and under CP932. A file only read keeps its bytes; a
// write that is accepted reads back, before and after saving; a refused
// write changes nothing.
#include <string>

#include "fuzz_support.h"
#include "lang/ini_ctrl.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;

namespace {

// The next NUL-separated part of the input (the rest when there is no NUL).
std::string_view Part(std::string_view& input) {
  const std::size_t nul = input.find('\0');
  std::string_view part = input.substr(0, nul);
  input.remove_prefix(nul == std::string_view::npos ? input.size() : nul + 1);
  return part;
}

void Check(std::string_view input, const vs::CodePage& cp) {
  const std::string fileBytes(Part(input));
  const std::string section = cp.Decode(Part(input));
  const std::string key = cp.Decode(Part(input));
  const std::string value = cp.Decode(Part(input));
  const std::string path = (vs::fuzz::ScratchFolder() / "file.lng").string();
  vs::fuzz::WriteFile(path, fileBytes);

  vs::clsINICtrl file(cp);
  Require(static_cast<bool>(file.mLoadFile(path)), "a regular file loads");
  const std::string before = file.mReadKey(section, key);
  Require(vs::fuzz::IsUtf8(before), "values read are UTF-8", Shown(before));
  Require(static_cast<bool>(file.mCloseFile(false)), "closing a clean file succeeds");
  Require(vs::fuzz::ReadFile(path) == fileBytes, "a file only read keeps its bytes");

  Require(static_cast<bool>(file.mLoadFile(path)), "a regular file loads again");
  const std::string buffer = file.pBuff();
  const vs::IniResult written = file.mWriteKey(section, key, value);
  if (!written) {
    Require(file.pBuff() == buffer, "a refused write changes nothing");
    Require(static_cast<bool>(file.mCloseFile(false)), "closing after a refused write succeeds");
    Require(vs::fuzz::ReadFile(path) == fileBytes, "a refused write writes nothing");
    return;
  }
  if (key.empty()) {
    Require(file.mReadKey(section, key) == before, "an empty key changes no value");
  } else {
    const std::string expected = cp.Decode(cp.Encode(value));
    Require(file.mReadKey(section, key) == expected, "a written value reads back", Shown(value));
    Require(static_cast<bool>(file.mCloseFile(false)), "the file is saved");
    const std::string saved = vs::fuzz::ReadFile(path);
    Require(saved.size() >= 2 && saved.ends_with("\r\n"), "a saved file ends with CR LF", Shown(saved));
    Require(static_cast<bool>(file.mLoadFile(path)), "the saved file loads");
    Require(file.mReadKey(section, key) == expected, "a saved value reads back", Shown(saved));
  }
  (void)file.mCloseFile(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vs::CodePage western(""), japanese("CP932");
  const std::string_view bytes = vs::fuzz::AsBytes(data, size);
  Check(bytes, western);
  Check(bytes, japanese);
  return 0;
}

// Fuzz target: the language listing of a folder whose entries are named by
// the input, one name a line ("name/" makes a folder). Exactly the regular
// files ending in ".lng" (any letter case) are listed, without that ending.
#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "fuzz_support.h"
#include "lang/language_list.h"

using vs::fuzz::Require;
namespace fs = std::filesystem;

namespace {

bool EndsWithLng(std::string_view name) {
  if (name.size() < 4) return false;
  std::string tail(name.substr(name.size() - 4));
  for (char& c : tail)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return tail == ".lng";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = vs::fuzz::ScratchFolder() / "Conf";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directory(folder);

  std::multiset<std::string> expected;
  std::string_view input = vs::fuzz::AsBytes(data, size);
  while (!input.empty()) {
    const std::size_t nl = input.find('\n');
    std::string name(input.substr(0, nl));
    input.remove_prefix(nl == std::string_view::npos ? input.size() : nl + 1);
    const bool isFolder = !name.empty() && name.back() == '/';
    std::erase(name, '/');
    std::erase(name, '\0');
    if (name.size() > 200) name.resize(200);
    if (name.empty() || name == "." || name == ".." || fs::exists(folder / name, ec)) continue;
    if (isFolder) {
      fs::create_directory(folder / name);
    } else {
      vs::fuzz::WriteFile(folder / name, "[FONT]\r\n");
      if (EndsWithLng(name) && name.size() > 4) expected.insert(name.substr(0, name.size() - 4));
    }
  }

  const std::vector<std::string> listed = vs::ListLanguages(folder.string());
  Require(std::multiset<std::string>(listed.begin(), listed.end()) == expected,
          "the regular .lng files are listed, once each");
  return 0;
}

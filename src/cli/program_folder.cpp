// Where ventsizer-cli finds its data (see program_folder.h).
#include "cli/program_folder.h"

#include <filesystem>

namespace vs::cli {

std::string WithSlash(std::string dir) {
  if (dir.empty()) return "./";
  if (dir.back() != '/') dir += '/';
  return dir;
}

std::string ProgramFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "./";
  return WithSlash(exe.parent_path().string());
}

}  // namespace vs::cli

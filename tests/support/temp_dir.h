// A fresh temporary folder for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vs::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` inside the folder, as text.
  std::string File(std::string_view name) const { return (path_ / name).string(); }
  // Writes `bytes` to `name` inside the folder.
  void Write(std::string_view name, std::string_view bytes) const;
  // Reads the whole of `name`; empty when missing.
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace vs::test

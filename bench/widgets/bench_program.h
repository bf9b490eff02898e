// What the window benchmarks share: a program folder with the shipped data
// (removed afterwards) and a counter of a widget's paints.
#pragma once

#include <QEvent>
#include <QObject>
#include <filesystem>
#include <random>
#include <string>

namespace vs::bench {

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct ProgramFolder {
  std::filesystem::path path;
  ProgramFolder() {
    std::random_device random;
    path = std::filesystem::temp_directory_path() / ("ventsizer-bench-" + std::to_string(random()));
    std::filesystem::create_directories(path);
    for (const char* name : {"Model.pra", "Convert.pra", "Price.pra"})
      std::filesystem::copy_file(std::filesystem::path(VS_DIST_DIR) / name, path / name);
  }
  ~ProgramFolder() { std::filesystem::remove_all(path); }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
};

}  // namespace vs::bench

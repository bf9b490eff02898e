// What the window benchmarks share: a program folder with the shipped data
// (removed afterwards), the program started over it, a counter of a
// widget's paints, and a main that runs offscreen.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <filesystem>
#include <random>
#include <string>

#include "app/app_state.h"
#include "app/startup.h"
#include "core/prompt.h"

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

// Starts the program over the folder's data; when it cannot, the benchmark
// is skipped with the reason.
inline bool StartProgram(benchmark::State& bm, const ProgramFolder& folder, AppState& state, SilentPrompt& prompt) {
  if (StartUp(state, folder.path.string() + "/", "0.1", prompt)) return true;
  bm.SkipWithError("the shipped data could not be read");
  return false;
}

// A benchmark program's main: windows need an application, no screen.
inline int RunOffscreen(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace vs::bench

// From "Print" to the written report, over the shipped data: the selection
// and calculation windows' Print (cells, pictures drawn offscreen, the
// template filled, the copy written through the atomic writer and handed to
// the opener), and the same reports as PDF.
#include <benchmark/benchmark.h>

#include <QAction>
#include <filesystem>

#include "app/app_state.h"
#include "app/clock.h"
#include "app/null_services.h"
#include "controls/graphic_button.h"
#include "core/prompt.h"
#include "reports/content/calculation_report.h"
#include "reports/content/selection_report.h"
#include "reports/report_printer.h"
#include "ui/widgets/calculation/calculation_window.h"
#include "ui/widgets/selection/selection_window.h"
#include "widgets/bench_program.h"

namespace {

using namespace vs;
using bench::ProgramFolder;

// Stands in for the document opener and only counts calls, so a Print that hands one report to it
// can be detected.
class CountingOpener : public DocumentOpener {
 public:
  int opened = 0;
  void Open(const std::string&) override { ++opened; }
};

// Members are destroyed in reverse order. The printer, which was given the prompt, opener and
// clock, goes first. The folder goes last, removing the copied data and any reports beneath it.
struct ReportRun {
  ProgramFolder folder;
  AppState state;
  SilentPrompt prompt;
  NoFileDialogs dialogs;
  CountingOpener opener;
  SystemClock clock;
  std::unique_ptr<ReportPrinter> printer;

  // The printer is made only after the program has started. It reads the template from the
  // distribution folder and writes into a reports folder inside the temporary folder.
  bool Start(benchmark::State& bm) {
    if (!bench::StartProgram(bm, folder, state, prompt)) return false;
    printer = std::make_unique<ReportPrinter>(prompt, opener, clock, VS_DIST_DIR "/Template",
                                              (folder.path / "reports").string());
    return true;
  }
  // Every window opened with these services shares the same prompt, dialogs, counting opener and
  // printer.
  WindowServices Services() { return {prompt, dialogs, opener, nullptr, printer.get()}; }
};

template <class Window>
void ClickPrint(benchmark::State& bm, Window* window, ReportRun& run) {
  for (auto _ : bm) {
    const int before = run.opener.opened;
    emit window->Controls().buttons[0]->Click();
    // Each click must raise the opener count by exactly one. Otherwise the report was not written
    // and the run stops with an error.
    if (run.opener.opened != before + 1) {
      bm.SkipWithError("the report was not written");
      break;
    }
    // Removing the reports folder is kept out of the timing, so each print starts without the
    // previous copy.
    bm.PauseTiming();
    std::filesystem::remove_all(run.folder.path / "reports");
    bm.ResumeTiming();
  }
}

void SelectionPrint(benchmark::State& bm) {
  ReportRun run;
  if (!run.Start(bm)) return;
  SelectionWindow* window = OpenSelectionWindow(run.state, run.Services());
  QApplication::processEvents();
  ClickPrint(bm, window, run);
  window->Screen().SetEventsEnabled(false);
  delete window;
}
BENCHMARK(SelectionPrint)->Unit(benchmark::kMillisecond);

void CalculationPrint(benchmark::State& bm) {
  ReportRun run;
  if (!run.Start(bm)) return;
  CalculationWindow* window = OpenCalculationWindow(run.state, run.Services());
  QApplication::processEvents();
  ClickPrint(bm, window, run);
  window->Screen().SetEventsEnabled(false);
  delete window;
}
BENCHMARK(CalculationPrint)->Unit(benchmark::kMillisecond);

template <class Window, class Build>
void Pdf(benchmark::State& bm, Window* window, ReportRun& run, Build build, ReportSources sources) {
  // Every iteration writes to the same path, replacing the last PDF. `build` turns the screen into
  // report content inside the loop, so building is timed along with writing.
  const std::string path = (run.folder.path / "report.pdf").string();
  for (auto _ : bm) {
    const WriteResult written = WritePdfReport(build(window->Screen()), sources, VS_DIST_DIR "/Template", {}, path);
    if (!written) {
      // A failed write stops the run with the writer's own message.
      bm.SkipWithError(written.message.c_str());
      break;
    }
  }
}

void SelectionPdf(benchmark::State& bm) {
  ReportRun run;
  if (!run.Start(bm)) return;
  SelectionWindow* window = OpenSelectionWindow(run.state, run.Services());
  QApplication::processEvents();
  Pdf(bm, window, run, [](const SelectionScreen& s) { return BuildSelectionReport(s); },
      ReportSources{&window->Screen(), nullptr});
  window->Screen().SetEventsEnabled(false);
  delete window;
}
BENCHMARK(SelectionPdf)->Unit(benchmark::kMillisecond);

void CalculationPdf(benchmark::State& bm) {
  ReportRun run;
  if (!run.Start(bm)) return;
  CalculationWindow* window = OpenCalculationWindow(run.state, run.Services());
  QApplication::processEvents();
  Pdf(bm, window, run, [](const CalculationScreen& s) { return BuildCalculationReport(s); },
      ReportSources{nullptr, &window->Screen()});
  window->Screen().SetEventsEnabled(false);
  delete window;
}
BENCHMARK(CalculationPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vs::bench::RunOffscreen(argc, argv); }

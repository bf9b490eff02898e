// From a confirmed change on the selection screen to the chart window's
// finished repaint, over the shipped catalogue: the outdoor temperature is
// typed and confirmed, the screen recomputes and asks the chart to redraw,
// and the event loop runs until the picture has painted. The same with the
// chart closed gives the part that is the screen's own.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/null_services.h"
#include "core/prompt.h"
#include "ui/widgets/chart/chart_picture.h"
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/selection/selection_binder.h"
#include "ui/widgets/selection/selection_window.h"
#include "widgets/bench_program.h"

namespace {

using namespace vs;

using bench::PaintCounter;
using bench::ProgramFolder;

void ConfirmedChange(benchmark::State& bm, bool chartOpen) {
  ProgramFolder folder;
  AppState state;
  SilentPrompt prompt;
  if (!bench::StartProgram(bm, folder, state, prompt)) return;
  NoFileDialogs dialogs;
  NoDocumentOpener opener;
  const std::unique_ptr<SelectionWindow> shown(OpenSelectionWindow(state, {prompt, dialogs, opener}));
  SelectionWindow& window = *shown;
  PaintCounter counter;
  if (chartOpen) window.OpenChart().Picture().installEventFilter(&counter);
  QApplication::processEvents();

  // A winter case with both heaters: every label and marker is drawn.
  window.Binder().Run([&] { window.Screen().ChooseInletHeater(0); });
  const char* temperatures[] = {"-5", "-4"};
  int turn = 0;
  for (auto _ : bm) {
    const int paintsBefore = counter.paints;
    window.Binder().Run([&] {
      window.Screen().Type(SelField::OutdoorTemp, temperatures[turn++ % 2]);
      window.Screen().Confirm(SelField::OutdoorTemp);
    });
    QApplication::processEvents();
    if (chartOpen && counter.paints == paintsBefore) {
      bm.SkipWithError("the chart did not repaint");
      break;
    }
  }
  if (ChartWindow* chart = window.Chart()) chart->close();
  window.hide();
}
BENCHMARK_CAPTURE(ConfirmedChange, chart_open, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConfirmedChange, chart_closed, false)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vs::bench::RunOffscreen(argc, argv); }

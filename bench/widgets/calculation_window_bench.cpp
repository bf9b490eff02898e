// From a confirmed change on the calculation window to the finished repaint
// of both outdoor-air-load bar charts, over the shipped catalogue and price
// list: the heating outdoor temperature is typed and confirmed, the screen
// recalculates (figures, pay-back texts and graph, bar charts), the window
// refills its controls and the event loop runs until the charts have
// painted. With the pay-back window open its graph repaints too.
#include <benchmark/benchmark.h>

#include <QWidget>

#include "app/app_state.h"
#include "app/null_services.h"
#include "controls/graphic_button.h"
#include "core/prompt.h"
#include "ui/calculation/calculation_fields.h"
#include "ui/widgets/calculation/calculation_binder.h"
#include "ui/widgets/calculation/calculation_window.h"
#include "widgets/bench_program.h"

namespace {

using namespace vs;
using bench::PaintCounter;
using bench::ProgramFolder;

QWidget* ShownWindow(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

void ConfirmedChange(benchmark::State& bm, bool payBackOpen) {
  ProgramFolder folder;
  AppState state;
  SilentPrompt prompt;
  if (!bench::StartProgram(bm, folder, state, prompt)) return;
  NoFileDialogs dialogs;
  NoDocumentOpener opener;
  CalculationWindow* window = OpenCalculationWindow(state, {prompt, dialogs, opener});
  PaintCounter heating, cooling, graph;
  window->findChild<QWidget*>("Picture1(0)")->installEventFilter(&heating);
  window->findChild<QWidget*>("Picture1(1)")->installEventFilter(&cooling);
  if (payBackOpen) {
    emit window->Controls().buttons[3]->Click();
    if (QWidget* payBack = ShownWindow("Form9")) payBack->findChild<QWidget*>("Picture1")->installEventFilter(&graph);
  }
  QApplication::processEvents();

  const char* temperatures[] = {"-5", "-4"};
  int turn = 0;
  for (auto _ : bm) {
    const int before[3] = {heating.paints, cooling.paints, graph.paints};
    window->Binder().Run([&] {
      window->Screen().Type(CalcField::HeatingOutdoorTemp, temperatures[turn++ % 2]);
      window->Screen().Leave(CalcField::HeatingOutdoorTemp);
    });
    QApplication::processEvents();
    if (heating.paints == before[0] || cooling.paints == before[1] || (payBackOpen && graph.paints == before[2])) {
      bm.SkipWithError("a chart did not repaint");
      break;
    }
  }
  window->Screen().SetEventsEnabled(false);
  delete window;
}
BENCHMARK_CAPTURE(ConfirmedChange, payback_open, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConfirmedChange, payback_closed, false)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return vs::bench::RunOffscreen(argc, argv); }

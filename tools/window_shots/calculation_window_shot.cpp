// calculation_window_shot <program folder> <calc.png> [--payback <png>] [--price <png>]
// Opens the calculation window over the data and "Def.ini" of the program
// folder, as the launcher opens it, and saves what it shows; with --payback
// also the pay-back window (opened with the "Pay Back" button), with --price
// the price dialog. Runs offscreen unless a platform is named.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <string>

#include "shot_program.h"
#include "controls/graphic_button.h"
#include "ui/widgets/calculation/calculation_window.h"
#include "ui/widgets/price/price_window.h"

int main(int argc, char** argv) {
  if (!vs::UsageGiven(argc, 3, "calculation_window_shot <program folder> <calc.png> [--payback <png>] [--price <png>]")) return 2;
  vs::ShotProgram::ChoosePlatform();
  QApplication app(argc, argv);
  vs::ShotProgram program;
  if (!program.Start(argv[1])) return 1;

  vs::CalculationWindow* window = vs::OpenCalculationWindow(program.state, program.Services());
  QApplication::processEvents();
  bool saved = window->grab().save(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i + 1 < argc; i += 2) {
    const QString out = QString::fromLocal8Bit(argv[i + 1]);
    if (std::strcmp(argv[i], "--payback") == 0) {
      emit window->Controls().buttons[3]->Click();
      QApplication::processEvents();
      QWidget* payBack = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Form9" && w->isVisible()) payBack = w;
      saved = payBack && payBack->grab().save(out) && saved;
    } else if (std::strcmp(argv[i], "--price") == 0) {
      vs::PriceWindow price(program.state, program.prompt, window);
      price.show();
      QApplication::processEvents();
      saved = price.grab().save(out) && saved;
      price.hide();
    }
  }
  window->Screen().SetEventsEnabled(false);
  delete window;
  return saved ? 0 : 1;
}

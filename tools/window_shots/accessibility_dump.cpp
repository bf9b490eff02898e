// accessibility_dump <program folder> selection|chart|calculation|payback
// Opens a window over the data and "Def.ini" of the program folder, as the
// launcher opens it, and prints what an assistive tool finds walking its
// accessibility tree from the window down: per object its role, name, value
// and description, indented by depth. Objects with neither a name nor a
// value are left out, their children not. Runs offscreen unless a platform
// is named (QT_QPA_PLATFORM=xcb under Xvfb shows the real thing).
#include <QAccessible>
#include <QApplication>
#include <QMetaEnum>
#include <QTextStream>
#include <cstring>
#include <memory>

#include "controls/graphic_button.h"
#include "shot_program.h"
#include "ui/widgets/calculation/calculation_window.h"
#include "ui/widgets/chart/chart_window.h"
#include "ui/widgets/selection/selection_window.h"

namespace {

void Dump(QTextStream& out, QAccessibleInterface* face, int depth) {
  if (!face || depth > 12 || face->state().invisible) return;
  const QString name = face->text(QAccessible::Name);
  const QString value = face->text(QAccessible::Value);
  if (!name.isEmpty() || !value.isEmpty()) {
    const char* role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(face->role());
    out << QString(depth * 2, ' ') << (role ? role : "?") << " \"" << name << "\"";
    if (!value.isEmpty()) out << " value \"" << value << "\"";
    const QString description = face->text(QAccessible::Description);
    if (!description.isEmpty() && description != value)
      out << " description \"" << description.left(90) << (description.size() > 90 ? "…" : "") << "\"";
    out << "\n";
  }
  for (int i = 0; i < face->childCount(); ++i) Dump(out, face->child(i), depth + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (!vs::UsageGiven(argc, 3, "accessibility_dump <program folder> selection|chart|calculation|payback")) return 2;
  vs::ShotProgram::ChoosePlatform();
  QApplication app(argc, argv);
  vs::ShotProgram program;
  if (!program.Start(argv[1])) return 1;

  QWidget* shown = nullptr;
  std::unique_ptr<vs::SelectionWindow> selection;
  const char* which = argv[2];
  if (std::strcmp(which, "selection") == 0 || std::strcmp(which, "chart") == 0) {
    selection.reset(vs::OpenSelectionWindow(program.state, program.Services()));
    shown = selection.get();
    if (std::strcmp(which, "chart") == 0) shown = &selection->OpenChart();
  } else {
    vs::CalculationWindow* calculation = vs::OpenCalculationWindow(program.state, program.Services());
    shown = calculation;
    if (std::strcmp(which, "payback") == 0) {
      calculation->Controls().buttons[3]->DoClick();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Form9" && w->isVisible()) shown = w;
    }
  }
  QApplication::processEvents();
  QTextStream out(stdout);
  Dump(out, QAccessible::queryAccessibleInterface(shown), 0);
  return 0;
}

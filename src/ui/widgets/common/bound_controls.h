// The pieces every window binds its labels through: a result label over its
// row, a caption label under its caption table's name, and a caption as a
// label shows it.
#pragma once

#include <QString>
#include <string_view>

#include "ui/screen/result_row.h"

class QLabel;
class QWidget;

namespace vs {

struct ResultLabel {
  const ResultRow* row = nullptr;
  QLabel* label = nullptr;  // named after row->control
};

struct CaptionLabel {
  std::string_view objectName;  // the caption table's name
  QLabel* label = nullptr;
};

// A caption as a label shows it: "&&" stands for one "&".
QString ShownCaption(std::string_view caption);

// Names a control for assistive tools after the caption that labels it;
// nothing is announced when the name stays.
void NameAfterCaption(QWidget* control, std::string_view caption);

}  // namespace vs

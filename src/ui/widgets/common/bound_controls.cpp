/*
 * Turns a caption into the text a label shows, each "&&" becoming one "&", and names controls
 * after that text for assistive tools.
 */
#include "ui/widgets/common/bound_controls.h"

#include <QWidget>

namespace vs {

QString ShownCaption(std::string_view caption) {
  QString text = QString::fromUtf8(caption.data(), static_cast<int>(caption.size()));
  text.replace("&&", "&");
  return text;
}

void NameAfterCaption(QWidget* control, std::string_view caption) {
  const QString name = ShownCaption(caption);
  if (control->accessibleName() != name) control->setAccessibleName(name);
}

}  // namespace vs

#include "ui/widgets/common/bound_controls.h"

namespace vs {

QString ShownCaption(std::string_view caption) {
  QString text = QString::fromUtf8(caption.data(), static_cast<int>(caption.size()));
  text.replace("&&", "&");
  return text;
}

}  // namespace vs

#include "ui/widgets/common/window_language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QVariant>
#include <cstdlib>

#include "controls/graphic_button.h"
#include "controls/graphic_combo.h"
#include "controls/graphic_spin.h"
#include "ui/screen/screen_captions.h"
#include "ui/widgets/common/bound_controls.h"

namespace vs {
namespace {

constexpr const char* kPictureBox = "vsPictureBox";
constexpr const char* kAutoSize = "autoSize";
constexpr const char* kDesignFamily = "vsDesignFamily";

// Controls whose texts are list entries or numbers: they and everything
// inside them keep the design font.
bool KeepsDesignFont(const QWidget* w) {
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const ctlGraphicCombo*>(w) ||
         qobject_cast<const ctlGraphicSpin*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QScrollBar*>(w) ||
         qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w);
}

bool TakesLanguageFont(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const ctlGraphicButton*>(w) || w->property(kPictureBox).toBool();
}

// The design font made the widget's own, so no parent's change reaches it.
void PinFont(QWidget* w) {
  QFont font = w->font();
  font.setFamily(font.family());
  w->setFont(font);
}

void CollectKeepers(QWidget* parent, QList<QWidget*>& keepers) {
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow()) continue;  // another window takes its own language
    if (KeepsDesignFont(w)) {
      keepers.append(w);
      for (QWidget* inner : w->findChildren<QWidget*>()) keepers.append(inner);
    } else {
      CollectKeepers(w, keepers);
    }
  }
}

void CollectTakers(QWidget* parent, QList<QWidget*>& takers) {
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow() || KeepsDesignFont(w)) continue;
    if (TakesLanguageFont(w)) takers.append(w);
    CollectTakers(w, takers);
  }
}

// A check box does not wrap its caption: one too wide for the box breaks
// at the blank nearest its middle.
QString Wrapped(const QAbstractButton& button, const QString& text) {
  const int room = button.width() - button.fontMetrics().height() * 2;  // less the box
  if (button.fontMetrics().horizontalAdvance(text) <= room) return text;
  int best = -1;
  for (int i = 0; i < text.size(); ++i)
    if (text[i] == ' ' && (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2))) best = i;
  if (best < 0) return text;
  QString out = text;
  out[best] = '\n';
  return out;
}

}  // namespace

void MarkPictureBox(QWidget& picture) { picture.setProperty(kPictureBox, true); }

void ApplyLanguageFont(QWidget& window, const std::string& face) {
  // A window that never took a language keeps its design fonts as they are.
  if (face.empty() && !window.property(kDesignFamily).isValid()) return;
  window.setProperty(kDesignFamily, true);
  // The keepers are pinned first: a frame's new face would otherwise pass
  // on to a combo box inside it.
  QList<QWidget*> keepers;
  CollectKeepers(&window, keepers);
  for (QWidget* w : keepers) PinFont(w);
  QList<QWidget*> takers;
  CollectTakers(&window, takers);
  for (QWidget* w : takers) {
    // The design face is remembered, so a language without a font (English)
    // brings it back.
    if (!w->property(kDesignFamily).isValid()) {
      const auto* button = qobject_cast<const ctlGraphicButton*>(w);
      w->setProperty(kDesignFamily, button ? button->pFont().family() : w->font().family());
    }
    const QString family = face.empty() ? w->property(kDesignFamily).toString() : QString::fromStdString(face);
    if (auto* button = qobject_cast<ctlGraphicButton*>(w)) {
      QFont font = button->pFont();
      font.setFamily(family);
      button->setPFont(font);
    }
    QFont font = w->font();
    font.setFamily(family);
    w->setFont(font);
  }
}

void SetControlCaption(QWidget& control, const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  if (control.isWindow()) {
    if (control.windowTitle() != text) control.setWindowTitle(text);
  } else if (auto* label = qobject_cast<QLabel*>(&control)) {
    const QString shown = ShownCaption(caption);
    if (label->text() == shown) return;
    label->setText(shown);
    if (label->property(kAutoSize).toBool()) label->adjustSize();
  } else if (auto* box = qobject_cast<QCheckBox*>(&control)) {
    const QString shown = Wrapped(*box, text);
    if (box->text() != shown) box->setText(shown);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    if (button->text() != text) button->setText(text);
  } else if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
    if (frame->title() != text) frame->setTitle(text);
  } else if (auto* picture = qobject_cast<ctlGraphicButton*>(&control)) {
    if (picture->pCaption() != text) picture->setPCaption(text);
  }
}

QWidget* CaptionBinding::Find(const QString& objectName) {
  auto it = found_.find(objectName);
  if (it != found_.end() && it.value()) return it.value();
  QWidget* w = window_.objectName() == objectName ? &window_ : window_.findChild<QWidget*>(objectName);
  if (w) found_.insert(objectName, w);
  return w;
}

void CaptionBinding::Apply(const ScreenCaptions& captions) {
  for (const vs::Caption& c : captions.Table()) {
    const QString name = QString::fromUtf8(c.control.data(), static_cast<int>(c.control.size()));
    if (QWidget* w = Find(name)) SetControlCaption(*w, captions.Caption(c.control));
  }
}

}  // namespace vs

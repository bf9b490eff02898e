// How a window takes the language in force: the controls named in its
// caption table show their captions, and the kinds of control that carry
// text of their own take the language's font face (size, weight and the
// other attributes stay). Lists, combo boxes, spins, scroll bars and menus
// keep their design texts and fonts, also inside a frame whose font
// changes.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <string>

class QWidget;

namespace vs {

class ScreenCaptions;

// Marks a widget that paints its own picture (a chart, the unit diagram):
// it takes the language's face, and draws its texts in its current face.
void MarkPictureBox(QWidget& picture);

// The language's face on every control of `window` that takes it; with an
// empty `face` the design faces (those the controls had before the first
// language) come back.
void ApplyLanguageFont(QWidget& window, const std::string& face);

// Sets the captions of the controls of a window from its caption table,
// finding each control once. A control missing from the window is passed
// over (a window may build some controls later).
class CaptionBinding {
 public:
  explicit CaptionBinding(QWidget& window) : window_(window) {}

  // Every control of the table shows its caption now; a text already shown
  // is not set again.
  void Apply(const ScreenCaptions& captions);

 private:
  QWidget* Find(const QString& objectName);

  QWidget& window_;
  QHash<QString, QPointer<QWidget>> found_;
};

// Sets the text a control shows for a caption: a label's text ("&&" shows
// one "&"; a label marked "autoSize" fits its text), a button's or a frame's
// caption (a check box's broken at a blank when too wide), a picture
// button's pCaption, the title of the window itself.
void SetControlCaption(QWidget& control, const std::string& caption);

}  // namespace vs

// A window that keeps its proportions when its size changes: the design
// geometry and font size of every child (nested ones too) are recorded once,
// and each resize scales them from that record, never from the last scaled
// state, so rounding does not creep in.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace vs {

class ScreenScaling : public QObject {
 public:
  // Takes the snapshot of `window` and its children as they are now (after
  // the design size is set) and applies it on every resize of the window
  // that is not minimised.
  explicit ScreenScaling(QWidget* window);

  // The snapshot again, e.g. after children were added.
  void RecordLayout();
  // Scales every recorded child to the window's current size.
  void ApplyLayout();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QPointer<QWidget> widget;
    bool line = false;  // a line keeps its two end points; it has no font
    // left, top, width, height; a line: x1, y1, x2, y2
    double left = 0, top = 0, width = 0, height = 0;
    double pointSize = 0;  // 0: not in points, left alone
  };

  QWidget* window_;
  std::vector<Entry> children_;
  QSizeF size_;
  double pointSize_ = 0;
  bool applying_ = false;
};

}  // namespace vs

// The background of a screen, drawn in code: a calm light surface with
// white section panels, each with a thin border and a tinted heading band
// where its title label sits, and a framed well behind each input field and
// result (the fields themselves have no border). The form's controls are its
// children.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <utility>
#include <vector>

namespace vs {

class FormBackground : public QWidget {
  Q_OBJECT
 public:
  explicit FormBackground(QWidget* parent = nullptr);

  struct Panel {
    QRect area;
    int headingHeight = 0;  // 0: no heading band
  };
  void AddPanel(const Panel& panel);
  const std::vector<Panel>& Panels() const { return panels_; }

  // A well follows its control: drawn around it while it is shown.
  enum class Well { Input, Result };
  void AddWell(QWidget* control, Well kind);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The surface and the panels, which change only with the form's size or
  // its panels, are painted once into a pixmap; a repaint behind a label
  // copies its part of it. The wells follow their controls and are drawn
  // each time.
  void PaintSurface(QPainter& p) const;
  const QPixmap& Surface();

  QPixmap surface_;
  std::vector<Panel> panels_;
  std::vector<std::pair<QWidget*, Well>> wells_;
};

}  // namespace vs

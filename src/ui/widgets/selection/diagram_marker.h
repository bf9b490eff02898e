// A numbered marker over the unit diagram (NoImage(i)): a small circled
// number that names a point of the process.
#pragma once

#include <QWidget>

namespace vs {

class DiagramMarker : public QWidget {
  Q_OBJECT
 public:
  DiagramMarker(int number, QWidget* parent = nullptr);
  int Number() const { return number_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int number_;
};

}  // namespace vs

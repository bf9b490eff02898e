// A hand-drawn option group of two options: for each a white circle
// shpopt<Part>(i), the dot shpopt<Part>2(i) that shows the choice, and the
// transparent label lblopt<Part>(i) over the circle (and its caption) that
// chooses it. The widgets are children of the form, placed where the form
// draws the group; the group reports the user's choice and shows the
// model's.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <array>

namespace vs {

class CircleShape;
class OptionLabel;

class OptionCircles : public QObject {
  Q_OBJECT
 public:
  // `part` names the group: "PreHeater" gives shpoptPreHeater(0) and so on.
  OptionCircles(const QString& part, QWidget* form);

  // Places option `index`: its circle of `diameter` pixels with its centre
  // at `centre`, and its label over the circle and `labelWidth` pixels to
  // its right (covering its caption).
  void Place(int index, QPoint centre, int diameter, int labelWidth);
  // The dot on the chosen circle.
  void ShowChosen(int index);
  // Hidden labels cannot be clicked; the circles then show grey.
  void ShowLabels(bool visible);
  void SetAccessibleNames(const QString& option0, const QString& option1);

  OptionLabel* Label(int index) const { return labels_[static_cast<std::size_t>(index)]; }

 signals:
  // The user chose option `index` (also the one already chosen).
  void Chosen(int index);

 private:
  std::array<CircleShape*, 2> circles_{};
  std::array<CircleShape*, 2> dots_{};
  std::array<OptionLabel*, 2> labels_{};
};

}  // namespace vs

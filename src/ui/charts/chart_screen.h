// The psychrometric chart window (Form3) as a model: the one reader of the
// selection state and the units for the chart, its captions in the language
// in force (the read-out's unit captions follow every unit switch), the
// texts the chart draws and the read-out of the air state under the pointer.
// The window, the image export and the reports draw from it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/units.h"
#include "selection/selection_state.h"
#include "ui/charts/chart_readout.h"
#include "ui/charts/psychro_chart.h"
#include "ui/screen/screen_captions.h"

namespace vs {

struct ChartSession {
  const SelectionState& selection;
  const UnitSettings& units;
  char decimalSeparator = '.';
  bool& chartOpen;  // the program's: true while the chart window is loaded
  PhraseLookup phrases{};
};

class ChartScreen {
 public:
  explicit ChartScreen(ChartSession session);
  // Its captions answer through the screen itself.
  ChartScreen(const ChartScreen&) = delete;
  ChartScreen& operator=(const ChartScreen&) = delete;

  static std::span<const vs::Caption> CaptionTable();
  std::string Caption(std::string_view objectName) const { return captions_.Caption(objectName); }
  const ScreenCaptions& Captions() const { return captions_; }

  // The window's load and close: while it is open, every recomputation
  // draws it again and the units dialog leaves it open after "OK".
  void Open() { s_.chartOpen = true; }
  void Close() { s_.chartOpen = false; }
  bool IsOpen() const { return s_.chartOpen; }

  const SelectionState& Selection() const { return s_.selection; }
  const UnitSettings& Units() const { return s_.units; }

  // What the chart draws with: the phrases, the load markers' captions and
  // the part of the picture (shares of its width and height, from the
  // upper left corner) that the read-out panel covers.
  ChartTexts Texts(double coveredWidth = 0, double coveredHeight = 0) const;

  // The pointer at (x, y) in chart units: the read-out shows the air state
  // there (empty outside the plot). Leave empties it.
  void Point(double x, double y);
  // The read-out's unit captions follow a unit switch: the kinds switched
  // since they were written take the switch's spelling ("kJ/kg", "lb/lb"),
  // the others keep the load's.
  void FollowUnits();
  void Leave() { readout_ = {}; }
  const ChartReadoutValues& Readout() const { return readout_; }
  // What assistive tools read for read-out value `i`.
  std::string ReadoutAccessibleName(int i) const;
  std::string ReadoutAccessibleValue(int i) const;
  std::string PictureAccessibleName() const;
  std::string PictureAccessibleDescription() const;

 private:
  ChartSession s_;
  ScreenCaptions captions_;
  ChartReadoutValues readout_{};
  UnitSettings written_;                  // the units the read-out's unit captions are in
  std::array<std::string, 6> unitTexts_;  // Label3(0..5)
};

}  // namespace vs

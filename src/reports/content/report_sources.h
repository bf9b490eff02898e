// The screens a report is read from: its cells and its pictures.
#pragma once

namespace vs {

class SelectionScreen;
class CalculationScreen;

// A picture whose screen is missing is drawn empty.
struct ReportSources {
  const SelectionScreen* selection = nullptr;
  const CalculationScreen* calculation = nullptr;
};

}  // namespace vs

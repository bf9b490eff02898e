// The calculation screen's unit switching: the temperature and pressure
// spins re-expressed in the new unit, and the unit captions beside the fields.
#include <algorithm>
#include <stdexcept>

#include "core/numbers.h"
#include "ui/calculation/calculation_screen.h"

namespace vs {

namespace {

constexpr int kTemperatureFields[] = {CalcField::HeatingIndoorTemp, CalcField::CoolingIndoorTemp,
                                      CalcField::HeatingOutdoorTemp, CalcField::CoolingOutdoorTemp};

// Positions in UnitCaptionControls().
constexpr std::size_t kAirflowCaption = 0;
constexpr std::size_t kPressureCaption = 1;
constexpr std::size_t kTemperatureCaptions[] = {2, 3, 4};
constexpr std::size_t kEnthalpyCaptions[] = {5, 6, 7};

}  // namespace

const std::array<std::string_view, 8>& CalculationScreen::UnitCaptionControls() {
  static const std::array<std::string_view, 8> controls = {"Label2(0)", "Label2(1)", "Label2(2)", "Label2(6)",
                                                           "Label13(0)", "Label2(8)", "Label2(3)", "Label13(3)"};
  return controls;
}

const std::string& CalculationScreen::UnitCaption(std::string_view control) const {
  const auto& controls = UnitCaptionControls();
  const auto it = std::find(controls.begin(), controls.end(), control);
  if (it == controls.end()) throw std::out_of_range("no unit caption " + std::string(control));
  return unitCaptions_[static_cast<std::size_t>(it - controls.begin())];
}

void CalculationScreen::SetUnitCaptions(UnitKind kind) {
  const UnitSettings& u = s_.units;
  switch (kind) {
    case UnitKind::Temperature:
      for (std::size_t k : kTemperatureCaptions) unitCaptions_[k] = InParentheses(TemperatureUnitText(u));
      break;
    case UnitKind::Pressure:
      unitCaptions_[kPressureCaption] = InParentheses(PressureUnitText(u));
      break;
    case UnitKind::Airflow:
      unitCaptions_[kAirflowCaption] = InParentheses(AirflowUnitText(u));
      break;
    case UnitKind::Enthalpy:
      for (std::size_t k : kEnthalpyCaptions) unitCaptions_[k] = InParentheses(EnthalpyUnitText(u));
      break;
  }
}

void CalculationScreen::SwitchUnits(UnitKind kind, bool recompute) {
  eventsEnabled_ = false;
  const UnitSettings& to = s_.units;
  UnitSettings from = to;
  std::vector<int> spins;
  if (kind == UnitKind::Temperature) {
    // Two units only: the old one is always the other.
    from.Temperature = TemperatureUnitOf(to) == TemperatureUnit::Celsius ? 1 : 0;
    spins.assign(std::begin(kTemperatureFields), std::end(kTemperatureFields));
  } else if (kind == UnitKind::Pressure) {
    from.Pressure = s_.previousPressure;
    spins = {CalcField::StaticPressure};
  }
  SetUnitCaptions(kind);
  // A typed air volume is re-expressed in the new unit, as the selection
  // screen's total air is; a computed one follows on the next recalculation.
  if (kind == UnitKind::Airflow && !airVolumeLocked_ && !Trim(Text(CalcField::AirVolume)).empty()) {
    UnitSettings old = to;
    old.Airflow = s_.previousAirflow;
    const double shown = ToNumber(Text(CalcField::AirVolume), s_.decimalSeparator);
    SetText(CalcField::AirVolume,
            PlainText(Fix(AirflowToDisplay(to, AirflowToInternal(old, shown))), s_.decimalSeparator));
  }
  // The enthalpies are results. Pressures are not brought into the new limits.
  for (int i : spins) {
    field(i).spinLimits = vs::SpinLimits(CalculationField(i), to);
    field(i).spinValue = SwitchedSpinValue(i, SpinValue(i), from, to);
    SpinChanged(i);
  }
  if (recompute) Recalculate();
  eventsEnabled_ = true;
}

void CalculationScreen::ChooseUnit(UnitKind kind, std::int16_t index, bool recompute) {
  if (SetUnitIndex(s_.units, kind, index, s_.previousPressure, s_.previousAirflow)) SwitchUnits(kind, recompute);
}

}  // namespace vs

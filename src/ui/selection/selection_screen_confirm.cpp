// The selection screen's confirmation of a field, its range checks and the
// heater checks that follow every computation.
#include "selection/heater_bounds.h"
#include "selection/model_performance.h"
#include "ui/selection/selection_screen.h"
#include "ui/selection/selection_screen_parts.h"

namespace vs {
namespace {

// The fields whose value decides which models are listed.
bool RebuildsList(SelField f) {
  return f == SelField::AirflowPerPerson || f == SelField::Persons || f == SelField::TotalAir ||
         f == SelField::SupplyPressure || f == SelField::ExtractPressure;
}

// The heater fields that only the heater checks bound.
bool HeaterBounded(SelField f) {
  return f == SelField::PreHeaterPower || f == SelField::PreHeaterTemp || f == SelField::AfterHeaterTemp;
}

constexpr const char* kLeastAllowed = "the least allowed";
constexpr const char* kMostAllowed = "the most allowed";
constexpr const char* kUnsaturated = "the least that keeps the exhaust air unsaturated";

}  // namespace

SelectionOutcome SelectionScreen::Confirm(SelField field) {
  Recording rec(*this);
  if (highlighted_ == field) highlighted_.reset();  // the background turns white
  if (!fieldChanged_) {
    SelectionOutcome out = rec.Take();
    out.text = Text(field);
    return out;
  }
  // An empty field becomes "0"; so does one the key filter left without a
  // number (a lone "." or "-"), which would otherwise count as 0 unseen.
  const bool notApplicable = field == SelField::SupplyPressure && Text(field) == "N/A";
  if (!notApplicable && !ParseNumber(Text(field), s_.decimalSeparator)) SetText(field, "0");
  CheckRange(field);
  if (field == SelField::RoomTemp || field == SelField::OutdoorTemp)
    SetText(field, PlainText(RoundTenth(ToNumber(Text(field), s_.decimalSeparator)), s_.decimalSeparator));
  if (field == SelField::AirflowPerPerson || field == SelField::Persons || field == SelField::TotalAir)
    CheckPersonsAndPreHeater(field);
  SpinFromText(field);

  ReadInputs();
  if (RebuildsList(field)) RebuildList();
  ComputeAndCheckHeaters();
  RedrawChart();
  fieldChanged_ = false;

  SelectionOutcome out = rec.Take();
  out.confirmed = true;
  out.text = Text(field);
  std::erase_if(out.changes, [field](const FieldChange& c) { return c.field == field; });
  return out;
}

void SelectionScreen::ApplyRange(SelField field) {
  const std::string& text = Text(field);
  if (!HeaterBounded(field) && !Trim(text).empty()) {
    if (const auto range = Range(SelectionFieldDef(field), s_.units)) {
      const char sep = s_.decimalSeparator;
      std::string to = BringIntoBounds(text, *range, sep);
      if (to != text) {
        const bool low = to == PlainText(range->low, sep);
        Adjust(field, AdjustmentReason::Range, std::move(to), low ? kLeastAllowed : kMostAllowed);
      }
    }
  }
}

void SelectionScreen::CheckRange(SelField field) {
  ApplyRange(field);
  // The computation that follows the confirmation moves the heaters' lower
  // bounds (a new outdoor air, a new air volume); raising a heater to those
  // of the results before it would leave it above the bound of the results
  // shown.
  CheckHeaters(false);
}

void SelectionScreen::TotalFollowsPersons(SelField field) {
  const char sep = s_.decimalSeparator;
  const UnitSettings& u = s_.units;
  // The product may not exceed the largest total supply air; the field
  // just confirmed gives way. Both are read in the user's number format,
  // as they were typed.
  const double most = Range(SelectionFieldDef(SelField::TotalAir), u)->high;
  double perPerson = ToNumber(Text(SelField::AirflowPerPerson), sep);
  double persons = ToNumber(Text(SelField::Persons), sep);
  if (perPerson * persons > most) {
    const std::string why = "the total supply air may not exceed " + PlainText(most, sep) + " " + AirflowUnitText(u);
    if (field == SelField::AirflowPerPerson)
      Adjust(field, AdjustmentReason::PersonsProduct, PlainText(Fix(most / persons), sep), why);
    else if (field == SelField::Persons)
      Adjust(field, AdjustmentReason::PersonsProduct, PlainText(Fix(most / perPerson), sep), why);
    perPerson = ToNumber(Text(SelField::AirflowPerPerson), sep);
    persons = ToNumber(Text(SelField::Persons), sep);
  }
  SetText(SelField::TotalAir, WholeText(perPerson * persons));
  SpinFromText(SelField::TotalAir);  // also when the text stayed
}

void SelectionScreen::CheckPersonsAndPreHeater(SelField field) {
  const char sep = s_.decimalSeparator;
  const UnitSettings& u = s_.units;
  if (roomOption_ == 0) TotalFollowsPersons(field);
  // A pre-heater may warm the required air by 20 K at most.
  const double required = AirflowToInternal(u, ToNumber(Text(SelField::TotalAir), sep));
  const double most = Fix(HeatingWatts(required, 20));
  if (ToNumber(Text(SelField::PreHeaterPower), sep) > most)
    Adjust(SelField::PreHeaterPower, AdjustmentReason::PreHeaterTwentyKelvin, PlainText(most, sep),
           "the most that warms the required air by 20 K");
}

double SelectionScreen::SaturationLimit() {
  const SelectionState& st = s_.state;
  const std::array<double, 5> found{st.RoomAir.t, st.RoomAir.h, st.PreheatedAir.x, st.TempEfficiency,
                                    st.EnthalpyEfficiency};
  if (!saturation_ || saturation_->found != found) saturation_ = SaturationMemo{found, ExhaustSaturationLimit(st)};
  return saturation_->limit;
}

void SelectionScreen::CheckHeaters(bool raise) {
  const char sep = s_.decimalSeparator;
  const UnitSettings& u = s_.units;
  const double outdoor = ToNumber(Text(SelField::OutdoorTemp), sep);
  const std::string& airVolume = results_.aerivo.realAirVolume;

  // Brings a field that holds a number into the range; `lowReason` and
  // `lowWhy` say why the lower bound is what it is.
  auto bring = [&](SelField field, const HeaterRange& r, AdjustmentReason lowReason, const std::string& lowWhy) {
    const auto v = ParseNumber(Text(field), sep);
    if (!v) return;
    if (*v < r.low) {
      if (raise) Adjust(field, lowReason, PlainText(r.low, sep), lowWhy);
    } else if (*v > r.high) {
      Adjust(field, AdjustmentReason::Range, PlainText(r.high, sep), kMostAllowed);
    }
  };

  if (preOption_ == 0) {
    // Without heaters or an air volume the limit is not read: no search.
    const bool reads = PreHeaterPowerReadsSaturationLimit(HeatersNecessary(), airVolume);
    const double limit = reads ? SaturationLimit() : kLowestUnheatedOutdoorC;
    const HeaterRange r = PreHeaterPowerRange(u, outdoor, HeatersNecessary(), airVolume, sep, limit);
    if (r.low > r.high) {
      // No power the field holds keeps the exhaust air unsaturated: it takes
      // the most it holds, and the front end says why.
      const auto v = ParseNumber(Text(SelField::PreHeaterPower), sep);
      if (v && (raise || *v > r.high))
        Adjust(SelField::PreHeaterPower, AdjustmentReason::PreHeaterBeyondReach, PlainText(r.high, sep),
               "the heater cannot keep the exhaust air unsaturated (that needs " + PlainText(r.low, sep) + " W)");
    } else {
      bring(SelField::PreHeaterPower, r, r.needed ? AdjustmentReason::PreHeaterUnsaturated : AdjustmentReason::Range,
            r.needed ? kUnsaturated : kLeastAllowed);
    }
  } else {
    const HeaterRange r = PreHeaterTempRange(u, outdoor, SaturationLimit());
    bring(SelField::PreHeaterTemp, r,
          r.needed ? AdjustmentReason::PreHeaterUnsaturated : AdjustmentReason::PreHeaterOutdoor,
          r.needed ? kUnsaturated : "the outdoor air temperature");
  }
  if (afterOption_ == 1)
    bring(SelField::AfterHeaterTemp, AfterHeaterTempRange(u, s_.state), AdjustmentReason::AfterHeaterSupply,
          "the supply air temperature");
}

}  // namespace vs

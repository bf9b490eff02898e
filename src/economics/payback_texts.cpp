// The pay-back window's texts and graph points (see payback_texts.h).
#include "economics/payback_texts.h"

#include "core/numbers.h"
#include "economics/calculation.h"

namespace vs {

// Each of the first two rows holds the heating value, the cooling value and their sum, each
// formatted separately by PlainText with the given decimal separator.
PayBackTexts MakePayBackTexts(const CalculationState& st, const CurrencyFormat& fmt, char sep) {
  PayBackTexts t;
  const double rh = st.HeatingResult.RecoveredLoad, rc = st.CoolingResult.RecoveredLoad;
  t.recoveredLoad = {PlainText(rh, sep), PlainText(rc, sep), PlainText(rh + rc, sep)};
  const double oh = st.HeatingResult.OperatingHours, oc = st.CoolingResult.OperatingHours;
  t.operatingHours = {PlainText(oh, sep), PlainText(oc, sep), PlainText(oh + oc, sep)};
  // A season's saving is only computed when its COP is nonzero, and the total only when both are;
  // otherwise the text stays empty.
  if (st.Inp_Heating.Cop != 0) t.moneySaved[0] = MoneyText(SeasonMoneySaved(st.Inp_Heating, st.HeatingResult), fmt);
  if (st.Inp_Cooling.Cop != 0) t.moneySaved[1] = MoneyText(SeasonMoneySaved(st.Inp_Cooling, st.CoolingResult), fmt);
  if (st.Inp_Heating.Cop != 0 && st.Inp_Cooling.Cop != 0) t.moneySaved[2] = MoneyText(TotalMoneySaved(st), fmt);
  t.prices = {MoneyText(st.PriceAerivo, fmt), MoneyText(st.PriceSensible, fmt), MoneyText(st.PriceConventional, fmt)};
  // Annual costs lose their fraction before formatting, so a cost of 1,234.9999 shows as 1,234.00
  // rather than being rounded up to 1,235.00.
  t.annualCosts = {MoneyText(st.AnnualCostAerivo.Truncated(), fmt), MoneyText(st.AnnualCostSensible.Truncated(), fmt),
                   MoneyText(st.AnnualCostConventional.Truncated(), fmt)};
  // Any year at or above kCannotPayBack counts as no pay-back; the other texts are still filled.
  if (st.PayBackYear >= kCannotPayBack) t.message = "Can Not PayBack";
  return t;
}

// The state's bonus is used only when the box is checked; otherwise a zero amount, so the Aerivo
// line equals price plus costs.
PayBackLine PayBackLines(const CalculationState& st, bool bonusChecked) {
  return PayBackLines(st, bonusChecked ? st.Bonus : Money());
}

PayBackLine PayBackLines(const CalculationState& st, Money bonus) {
  PayBackLine l;
  // The three vectors stay empty, which tells the caller not to draw the graph.
  if (st.PayBackYear >= kCannotPayBack) return l;
  // Years 0 through PayBackYear + 1, so PayBackYear 3 gives five points per line; point 0 is the
  // bare price, matching the year PayBackAxisTop scales to.
  for (std::int64_t i = 0; i <= st.PayBackYear + 1; ++i) {
    // The bonus is subtracted at every point, year 0 included; the Money operators saturate
    // instead of wrapping.
    l.aerivo.push_back(st.PriceAerivo + st.AnnualCostAerivo * i - bonus);
    l.sensible.push_back(st.PriceSensible + st.AnnualCostSensible * i);
    l.conventional.push_back(st.PriceConventional + st.AnnualCostConventional * i);
  }
  return l;
}

}  // namespace vs

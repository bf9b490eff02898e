// The pay-back window's texts in two currency formats and the graph's points
// with and without the bonus.
#include "economics/payback_texts.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

// The result is dereferenced unchecked, so every amount passed here must fit in Money.
Money M(double units) { return *Money::FromDouble(units); }

// Only heating gets a COP and an energy cost. The first check relies on cooling's being left
// unset, which blanks its saving and the total.
CalculationState PaidBack() {
  CalculationState st;
  st.Inp_Heating.Cop = 2;
  st.Inp_Heating.Energy_Cost = 3;
  st.HeatingResult.RecoveredLoad = 3.8;
  st.HeatingResult.OperatingHours = 1000;
  st.CoolingResult.RecoveredLoad = 2.9;
  st.CoolingResult.OperatingHours = 1200;
  st.PriceAerivo = M(6800);
  st.PriceSensible = M(4760);
  st.PriceConventional = M(2360);
  st.AnnualCostAerivo = M(1234.5678);
  st.AnnualCostSensible = M(2345.9999);
  st.AnnualCostConventional = M(3456.0001);
  st.PayBackYear = 3;
  return st;
}

CurrencyFormat Dollars() { return {}; }
// "1.234,00€": MoneyText drops the symbol behind, its last character.
CurrencyFormat Euros() {
  CurrencyFormat f;
  f.symbol = "€";
  f.symbolBefore = false;
  f.decimalSeparator = ",";
  f.groupSeparator = ".";
  return f;
}

// Loads and hours use the given separator, and their third column sums both seasons: 3.8 + 2.9 =
// 6.7, 1000 + 1200 = 2200. Money goes through MoneyText, so "$" is cut away. Annual costs are
// truncated first, so 2345.9999 shows 2,345.00.
TEST(MakePayBackTexts, CheckedByHand) {
  // Cooling without a COP: no saving for it and no total.
  const PayBackTexts d = MakePayBackTexts(PaidBack(), Dollars(), '.');
  EXPECT_EQ(d.recoveredLoad, (std::array<std::string, 3>{"3.8", "2.9", "6.7"}));
  EXPECT_EQ(d.operatingHours, (std::array<std::string, 3>{"1000", "1200", "2200"}));
  // 3 per kWh × 3.8 kW / COP 2 × 1000 h.
  EXPECT_EQ(d.moneySaved, (std::array<std::string, 3>{"5,700.00", "", ""}));
  EXPECT_EQ(d.prices, (std::array<std::string, 3>{"6,800.00", "4,760.00", "2,360.00"}));
  // Annual costs cut to whole units.
  EXPECT_EQ(d.annualCosts, (std::array<std::string, 3>{"1,234.00", "2,345.00", "3,456.00"}));
  // The message is empty when a pay-back year exists, and "Can Not PayBack" when it is
  // kCannotPayBack.
  EXPECT_EQ(d.message, "");

  // Cooling with COP 4 at 2 per kWh: 2 × 2.9 / 4 × 1200 = 1740.
  CalculationState st = PaidBack();
  st.Inp_Cooling.Cop = 4;
  st.Inp_Cooling.Energy_Cost = 2;
  st.PayBackYear = kCannotPayBack;
  const PayBackTexts e = MakePayBackTexts(st, Euros(), ',');
  EXPECT_EQ(e.recoveredLoad, (std::array<std::string, 3>{"3,8", "2,9", "6,7"}));
  EXPECT_EQ(e.moneySaved, (std::array<std::string, 3>{"5.700,00", "1.740,00", "7.440,00"}));
  EXPECT_EQ(e.annualCosts[0], "1.234,00");
  EXPECT_EQ(e.message, "Can Not PayBack");
}

// Each line holds the total at years 0 to PayBackYear + 1, which is four points for year 2: price
// + n × annual cost, such as 2360 + 2500n for conventional. The bonus comes off the Aerivo price
// only (6800 − 1000 = 5800). Without a pay-back year all three lines are empty.
TEST(PayBackLines, TotalsYearByYearAndTheBonus) {
  CalculationState st = PaidBack();
  st.PayBackYear = 2;
  st.AnnualCostAerivo = M(100);
  st.AnnualCostSensible = M(1500.5);
  st.AnnualCostConventional = M(2500);
  st.Bonus = M(1000);
  const std::vector<Money> conventional = {M(2360), M(4860), M(7360), M(9860)};
  const std::vector<Money> sensible = {M(4760), M(6260.5), M(7761), M(9261.5)};

  const PayBackLine with = PayBackLines(st, true);
  EXPECT_EQ(with.aerivo, (std::vector<Money>{M(5800), M(5900), M(6000), M(6100)}));
  EXPECT_EQ(with.sensible, sensible);
  EXPECT_EQ(with.conventional, conventional);

  const PayBackLine without = PayBackLines(st, false);
  EXPECT_EQ(without.aerivo, (std::vector<Money>{M(6800), M(6900), M(7000), M(7100)}));
  EXPECT_EQ(without.conventional, conventional);

  st.PayBackYear = kCannotPayBack;
  const PayBackLine none = PayBackLines(st, true);
  EXPECT_TRUE(none.aerivo.empty() && none.sensible.empty() && none.conventional.empty());
}

}  // namespace
}  // namespace vs

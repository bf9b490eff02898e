// The pay-back window's model: the axis decision, the graph kept under
// "Can Not PayBack", and the bonus with its cap, alone and on the screen.
#include "ui/calculation/payback_screen.h"

#include <gtest/gtest.h>

#include "ui/calculation/calculation_fixture.h"

namespace vs {
namespace {

Money M(double units) { return *Money::FromDouble(units); }

// Aerivo 100,000 dearer to buy and 20,000 a year cheaper to run than
// conventional ventilators: equal after 5 years, cheaper in year 6.
CalculationState PaysBackInYearSix() {
  CalculationState st;
  st.PriceAerivo = M(100000);
  st.PriceSensible = M(50000);
  st.PriceConventional = M(0);
  st.AnnualCostAerivo = M(10000);
  st.AnnualCostSensible = M(20000);
  st.AnnualCostConventional = M(30000);
  return st;
}

PriceTable Prices(std::int16_t showSensible) {
  PriceEntry e;
  e.CurrencySymbol = "€";
  e.ShowSensible = showSensible;
  return {e};
}

TEST(PayBackScreen, GraphOfAPayBack) {
  CalculationState st = PaysBackInYearSix();
  PayBackScreen v;
  EXPECT_FALSE(v.Show(st, Prices(1), {}, '.'));
  EXPECT_EQ(st.PayBackYear, 6);
  EXPECT_FALSE(v.CannotPayBackShown());
  const PayBackGraph& g = v.Graph();
  EXPECT_TRUE(g.drawn);
  EXPECT_EQ(g.years, 7);                    // "Initial" to 7th
  EXPECT_DOUBLE_EQ(g.top, 250);             // 210,000 in year 7 -> 250,000
  EXPECT_EQ(g.lines.aerivo.size(), 8u);
  EXPECT_EQ(g.lines.conventional.back(), M(210000));
  EXPECT_TRUE(g.showSensible);
  EXPECT_EQ(v.CurrencyCaption(), "(€)");
  EXPECT_EQ(v.Texts().message, "");
}

TEST(PayBackScreen, CannotPayBackKeepsTheLastGraph) {
  CalculationState st = PaysBackInYearSix();
  PayBackScreen v;
  v.Show(st, Prices(0), {}, '.');
  const PayBackGraph before = v.Graph();
  st.AnnualCostAerivo = M(30000);  // never cheaper in total
  v.Show(st, Prices(0), {}, '.');
  EXPECT_EQ(st.PayBackYear, kCannotPayBack);
  EXPECT_TRUE(v.CannotPayBackShown());
  EXPECT_EQ(v.Texts().message, "Can Not PayBack");
  EXPECT_EQ(v.Graph().years, before.years);
  EXPECT_EQ(v.Graph().lines.aerivo, before.lines.aerivo);
  EXPECT_FALSE(v.Graph().showSensible);
}

// Nothing to draw one year after pay-back: the axis decides that the units
// cannot pay back.
TEST(PayBackScreen, ZeroTotalsCannotPayBack) {
  CalculationState st;  // all zero; the search is skipped, the year stays 0
  PayBackScreen v;
  v.Show(st, {}, {}, '.');
  EXPECT_EQ(st.PayBackYear, kCannotPayBack);
  EXPECT_TRUE(v.CannotPayBackShown());
  EXPECT_FALSE(v.Graph().drawn);
}

TEST(PayBackScreen, BonusLowersTheAerivoLineUpToThePrice) {
  const struct {
    const char* what;
    bool checked;
    const char* bonus;
    const char* textAfter;
    double firstPoint;
    bool replaced;
  } cases[] = {
      {"unchecked", false, "500", "500", 100000, false},
      {"checked", true, "500", "500", 99500, false},
      {"above the price", true, "150000", "100000", 0, true},
      {"empty", true, "", "", 100000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CalculationState st = PaysBackInYearSix();
    PayBackScreen v;
    v.SetBonusText(c.bonus);
    v.SetBonusChecked(c.checked);
    EXPECT_EQ(v.Show(st, {}, {}, '.'), c.replaced);
    EXPECT_EQ(v.BonusText(), c.textAfter);
    EXPECT_EQ(v.Graph().lines.aerivo.front(), M(c.firstPoint));
    EXPECT_EQ(v.Graph().lines.aerivo[1] - v.Graph().lines.aerivo[0], M(10000));
    EXPECT_EQ(st.PayBackYear, 6);  // the bonus plays no part in the search
  }
}

// The cap applies only while the graph is drawn.
TEST(PayBackScreen, NoCapWhileTheUnitsCannotPayBack) {
  CalculationState st = PaysBackInYearSix();
  st.AnnualCostAerivo = M(40000);
  PayBackScreen v;
  v.SetBonusText("150000");
  v.SetBonusChecked(true);
  EXPECT_FALSE(v.Show(st, {}, {}, '.'));
  EXPECT_EQ(v.BonusText(), "150000");
}

using test::CalcScreenTest;

TEST_F(CalcScreenTest, BonusOnTheScreen) {
  OpenComputed();
  ASSERT_LT(env.calculation.PayBackYear, kCannotPayBack);  // AV-150 pays back
  ASSERT_EQ(env.calculation.PriceAerivo, M(1000));
  const Money firstPoint = screen->PayBack().Graph().lines.aerivo.front();

  screen->TypeBonus("99999999");
  EXPECT_TRUE(env.settingsModified);
  screen->LeaveBonus();
  EXPECT_EQ(env.calculation.Bonus, M(99999999));
  env.settingsModified = false;
  screen->SetBonusChecked(true);  // recomputes: the bonus is cut to the price
  EXPECT_EQ(screen->PayBack().BonusText(), "1000");
  EXPECT_TRUE(env.settingsModified);
  EXPECT_EQ(screen->PayBack().Graph().lines.aerivo.front(), firstPoint - M(1000));

  screen->TypeBonus("");
  screen->BonusEnter();  // an empty bonus becomes "0"
  EXPECT_EQ(screen->PayBack().BonusText(), "0");
  EXPECT_EQ(screen->PayBack().Graph().lines.aerivo.front(), firstPoint);
  screen->LeaveBonus();
  EXPECT_EQ(env.calculation.Bonus, Money());
}

TEST_F(CalcScreenTest, BonusKeysAreDigitsUpToEight) {
  Open();
  EXPECT_FALSE(screen->BonusKey({"1", 1, 0}, '.'));
  EXPECT_FALSE(screen->BonusKey({"12345678", 8, 0}, '9'));
  ASSERT_TRUE(screen->BonusKey({"1234567", 7, 0}, '8'));
  EXPECT_EQ(screen->BonusKey({"1234567", 7, 0}, '8')->text, "12345678");
}

}  // namespace
}  // namespace vs

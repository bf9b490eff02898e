#include "app/qt/currency_format_qt.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

// Qt separates symbol and number with no-break spaces; ours is a plain blank.
QString Blanks(QString s) {
  s.replace(QChar(0x00A0), u' ');
  return s;
}

TEST(CurrencyFormatFromLocale, FormatsAsTheLocaleDoes) {
  const char* locales[] = {"en_US", "de_DE", "fr_FR", "ja_JP", "de_CH", "nl_NL", "en_GB"};
  const double amounts[] = {1234.5, -1234.5, 0.25, 1234567.75, -7};
  for (const char* name : locales) {
    const QLocale locale(name);
    const CurrencyFormat format = CurrencyFormatFrom(locale);
    for (double a : amounts) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(a));
      EXPECT_EQ(QString::fromStdString(FormatCurrency(Money::FromDoubleSaturated(a), format)),
                Blanks(locale.toCurrencyString(a)));
    }
  }
}

TEST(CurrencyFormatFromLocale, MoneyTextDropsTheSymbol) {
  const struct {
    const char* locale;
    double amount;
    const char* text;
  } cases[] = {
      {"en_US", 1234, "1,234.00"},
      {"en_US", -1234, "1,234.00)"},  // ($1,234.00) keeps its closing parenthesis
      {"de_DE", 1234, "1.234,00 "},   // 1.234,00 € loses the symbol, keeps the blank
      {"ja_JP", 1234, "1,234"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(MoneyText(Money::FromDoubleSaturated(c.amount), CurrencyFormatFrom(QLocale(c.locale))), c.text);
  }
}

}  // namespace
}  // namespace vs

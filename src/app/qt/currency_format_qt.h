// The user's regional currency format as the money texts need it, read from
// a QLocale (the system locale on the desktop).
#pragma once

#include <QLocale>

#include "economics/money_text.h"

namespace vs {

// Symbol, its place and spacing, separators, group size, decimals and the
// negative form, worked out from how the locale writes sample amounts.
CurrencyFormat CurrencyFormatFrom(const QLocale& locale);

}  // namespace vs

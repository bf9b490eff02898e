// The keys a catalogue row carries beside its loaded fields.
#include "core/catalogue_keys.h"

#include <gtest/gtest.h>

#include "core/numbers.h"

namespace vs {
namespace {

// Only the exact texts "0", "1" and "2" pick a named type. Spellings a number reader could take
// for the same value, such as "01", "1.0" or "-0", all fall to Other, yet RowTypeNumber must still
// agree with ToNumber under both separators.
TEST(RowKeys, TypeCodeReadOnceAsTheSelectionReadsIt) {
  const struct {
    const char* code;
    RowType type;  // exact texts only
  } cases[] = {
      {"0", RowType::Zero}, {"1", RowType::One},     {"2", RowType::Two},     {"3", RowType::Other},
      {"01", RowType::Other}, {" 1", RowType::Other}, {"1.0", RowType::Other}, {"1,0", RowType::Other},
      {"1e0", RowType::Other}, {"-0", RowType::Other}, {"x", RowType::Other},  {"", RowType::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ModelRecord row;
    row.TypeCode = c.code;
    DeriveRowKeys(row);
    EXPECT_EQ(row.Type, c.type);
    // The number is the one the screen's separator reads, whichever it is.
    for (char sep : {'.', ','}) EXPECT_EQ(RowTypeNumber(row, sep), ToNumber(c.code, sep)) << sep;
  }
}

// A record never passed through DeriveRowKeys must already hold the keys that deriving from its
// default fields gives, so default-built and derived rows compare alike.
TEST(RowKeys, DefaultRowCarriesTheKeysOfItsDefaultFields) {
  ModelRecord derived;
  DeriveRowKeys(derived);
  const ModelRecord plain;
  EXPECT_EQ(plain.Type, derived.Type);
  EXPECT_EQ(plain.TypeNumber, derived.TypeNumber);
  EXPECT_EQ(plain.TypeNumberReadsSeparator, derived.TypeNumberReadsSeparator);
  EXPECT_EQ(plain.FrequencyKey, derived.FrequencyKey);
}

// Every pair is tried both ways round, so padding, leading zeros and trailing spaces must each
// give a distinct key.
TEST(RowKeys, FrequencyKeysAreEqualExactlyWhenTheTextsAre) {
  const char* texts[] = {"", "5", "50", "05", "50 ", "*", "60", "1234567", "1234568", "12345678"};
  for (const char* a : texts)
    for (const char* b : texts) {
      const std::string_view x(a), y(b);
      // Texts longer than seven characters map to kLongFrequencyKey, as the last two checks show,
      // so key equality would not follow text equality there.
      if (x.size() > 7 || y.size() > 7) continue;
      EXPECT_EQ(FrequencyKeyOf(x) == FrequencyKeyOf(y), x == y) << "'" << a << "' '" << b << "'";
    }
  EXPECT_EQ(FrequencyKeyOf("12345678"), kLongFrequencyKey);
  EXPECT_NE(FrequencyKeyOf("1234567"), kLongFrequencyKey);
}

}  // namespace
}  // namespace vs

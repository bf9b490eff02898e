// The keys a catalogue row carries beside its loaded fields: its type code
// read once and its frequency text packed into a number. Derived when a row
// is read or built, so the selection's scans over thousands of rows neither
// parse nor compare texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/catalogue.h"

namespace vs {

// The key of a frequency text: up to seven bytes and the length packed into
// one number, so equal keys mean equal texts. A longer text (never in a
// "Model.pra", whose column is seven wide) gets kLongFrequencyKey, which
// says: compare the texts.
inline constexpr std::uint64_t kLongFrequencyKey = ~std::uint64_t{0};
constexpr std::uint64_t FrequencyKeyOf(std::string_view frequency) {
  if (frequency.size() > 7) return kLongFrequencyKey;
  std::uint64_t key = static_cast<std::uint64_t>(frequency.size()) << 56;
  for (std::size_t i = 0; i < frequency.size(); ++i)
    key |= static_cast<std::uint64_t>(static_cast<unsigned char>(frequency[i])) << (8 * i);
  return key;
}

// The key of "*", the frequency that serves every supply.
inline constexpr std::uint64_t kAnyFrequencyKey = FrequencyKeyOf("*");

// Fills the row's derived keys from its TypeCode and Frequency.
void DeriveRowKeys(ModelRecord& row);

// The row's type code as a number, as ToNumber(row.TypeCode, sep) reads it.
double RowTypeNumber(const ModelRecord& row, char sep);

}  // namespace vs

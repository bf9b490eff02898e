// The derived keys of a catalogue row (see catalogue_keys.h).
#include "core/catalogue_keys.h"

#include "core/numbers.h"

namespace vs {

namespace {

// Whether a decimal separator could be one of the text's characters: a
// number text of only digits, signs, exponents and blanks reads the same
// whatever the separator is.
bool MayHoldSeparator(std::string_view text) {
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != '+' && c != '-' && c != 'e' && c != 'E' && c != ' ' && c != '\t')
      return true;
  return false;
}

}  // namespace

void DeriveRowKeys(ModelRecord& row) {
  const std::string& code = row.TypeCode;
  row.Type = code == "0" ? RowType::Zero : code == "1" ? RowType::One : code == "2" ? RowType::Two : RowType::Other;
  row.TypeNumberReadsSeparator = MayHoldSeparator(code);
  row.TypeNumber = ToNumber(code, '.');
  row.FrequencyKey = FrequencyKeyOf(row.Frequency);
}

double RowTypeNumber(const ModelRecord& row, char sep) {
  return row.TypeNumberReadsSeparator ? ToNumber(row.TypeCode, sep) : row.TypeNumber;
}

}  // namespace vs

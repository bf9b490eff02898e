// The price list: unit prices per model and the pay-back view's settings,
// kept in "Price.pra" (128-byte little-endian records, no header). Built at
// start-up beside the model list, edited by the price dialog, read by the
// economic engine and the pay-back view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue.h"

namespace vs {

inline constexpr std::size_t kPriceRecordSize = 128;  // bytes per record

// One entry; the field order is that of the file record. Entry 0 holds the
// settings (switches, percentages, currency symbol), entries 1..N one model
// each; fields not used by an entry's kind are stored but not read.
struct PriceEntry {
  std::int16_t ShowSensible = 0;            // 1: draw the sensible heat exchanger line
  std::int16_t UseDefaultSensible = 0;      // 1: sensible prices derived by percentage
  std::int16_t UseDefaultConventional = 0;  // 1: conventional prices derived
  std::int16_t PercentSensible = 0;         // % of the Aerivo price, 0..100
  std::int16_t PercentConventional = 0;     // % of the Aerivo price, 0..100
  std::string CurrencySymbol;               // UTF-8
  std::string ModelName;                    // UTF-8; empty in entry 0
  double AerivoPrice = 0;                   // per unit
  double SensiblePrice = 0;                 // per unit
  double ConventionalPrice = 0;             // per unit

  bool operator==(const PriceEntry&) const = default;
};

// Entries 0..N, entry k belonging to model list entry k.
using PriceTable = std::vector<PriceEntry>;

// A table for the model list: one entry per list entry, all zero, entries
// 1..N named after the models (entry 0, "ALL", gets no name).
PriceTable SizePriceTable(const ModelList& models);

struct PriceFileResult {
  bool ok = true;
  std::string message;  // why not, in words for the user
};

// Fills the table from the file at `path`: record 1 into entry 0 (its name
// is not copied), and each model entry from the first record carrying its
// name (exact comparison), wherever it sits. A missing file changes nothing
// and is not an error; one that cannot be read (a folder, a device, a link
// loop, more records than a model list can have) changes nothing and is
// reported. Records that are cut short or whose text lengths run past the
// record are skipped; what is sound still loads.
PriceFileResult LoadPriceFile(const std::string& path, PriceTable& table);

// Writes entry k as record k + 1. Records beyond the table left from an
// older, longer file are kept after the new ones. Written through the one
// atomic writer, so a failure leaves the old file as it was. An entry whose texts do not fit a record
// (38 + symbol bytes + name bytes > 128) refuses the whole save.
PriceFileResult SavePriceFile(const std::string& path, const PriceTable& table);

}  // namespace vs

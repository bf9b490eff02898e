// The one-page specification sheet of a model at a frequency: power supply,
// fan speeds, the air-volume and exchange-efficiency curves, sound levels,
// limits and selection type, all from the catalogue rows.
#pragma once

#include "sheet_groups.h"

namespace docs {

class PageOutput;

// `efficiencyRangeTop` (m3/h) is where the efficiency curves of a model
// without fan curves end (it delivers whatever is asked, so its own rows
// give no top).
void AddSpecificationSheet(const SheetGroup& group, double efficiencyRangeTop, PageOutput& out);

}  // namespace docs

// The reading of a power supply's voltage text (see power_supply.h).
#include "core/power_supply.h"

#include "core/numbers.h"

namespace vs {

double SupplyVoltage(std::string_view voltageText) { return LeadingNumber(voltageText); }

}  // namespace vs

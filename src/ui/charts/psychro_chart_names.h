// What assistive tools read for the psychrometric chart picture, which
// shows its content only as a drawing: a name and a description of what is
// drawn and where its values can be read.
#pragma once

#include <string>

#include "ui/charts/chart_canvas.h"

namespace vs {

std::string PsychroChartAccessibleName(const PhraseLookup& translate);
std::string PsychroChartAccessibleDescription(const PhraseLookup& translate);

}  // namespace vs

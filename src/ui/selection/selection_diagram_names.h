// What assistive tools read for the selection screen's unit diagram, a
// drawing with numbered markers: its name and a description of the air
// streams and of what each number marks.
#pragma once

#include <string>

namespace vs {

std::string SelectionDiagramAccessibleName();
// `heaters`: the drawing with the pre-heater and the after-heater.
std::string SelectionDiagramAccessibleDescription(bool heaters);

}  // namespace vs

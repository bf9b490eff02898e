// How a result label reaches assistive tools: its name says what it is
// ("Outdoor air enthalpy (kJ/kg)"), its value and description hold the
// value shown with its unit ("23.5 kJ/kg"). The texts come from the screen
// models (ui/screen/accessible_text.h); this only binds them.
#pragma once

#include <QString>

class QLabel;

namespace vs {

// Sets the label's name and value; events go out only for a change.
void ShowResultAccessibly(QLabel* label, const QString& name, const QString& value);

}  // namespace vs

// The picture controls as assistive tools see them: the button as a push
// button with a press action, the combo as a combo box with its list, the
// spinner as a spin box with a value. Every control installs this on creation.
#pragma once

namespace vs {

// Idempotent; the first call registers the interface factory.
void InstallControlsAccessibility();

// A spinner steps a field in its own units (tenths of a degree); the window
// puts the field's text in this property of the spinner, and assistive
// tools read that as the spinner's value ("30", not "300").
inline constexpr const char* kSpinValueTextProperty = "accessibleValueText";

}  // namespace vs

// The picture controls as assistive tools see them: the button as a push
// button with a press action, the combo as a combo box with its list, the
// spinner as a spin box with a value. Every control installs this on creation.
#pragma once

namespace vs {

// Idempotent; the first call registers the interface factory.
void InstallControlsAccessibility();

}  // namespace vs

// The program's version and the version box of both main screens' Help menu.
#pragma once

#include <string>

namespace vs {

class Prompt;

// "Version a.b.c": the project's major, minor and patch numbers.
std::string VersionText();

// A message with VersionText(), title "Confirm" and an OK button.
void ShowVersion(Prompt& prompt);

}  // namespace vs

#include "app/version.h"

#include "app/version_numbers.h"  // written by the build from the project's version
#include "core/prompt.h"

namespace vs {

std::string VersionText() {
  return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
         std::to_string(kVersionPatch);
}

void ShowVersion(Prompt& prompt) {
  prompt.Ask(VersionText(), "Confirm", PromptButtons::Ok, PromptIcon::None, PromptAnswer::Ok);
}

}  // namespace vs

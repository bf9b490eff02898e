/*
 * Builds the names of the program's PDF documents and opens one from the program's folder.
 * OpenProgramDocument is the only route to the opener: an empty name returns at once, and a name
 * with a separator or NUL is reported as missing instead of reaching the viewer.
 */
#include "app/documents.h"

#include "app/document_opener.h"
#include "core/prompt.h"

namespace vs {

std::string SelectionHelpName() { return "AerivoSelection.PDF"; }
std::string CalculationHelpName() { return "Calculation.PDF"; }

std::string SpecificationSheetName(std::string_view model, std::string_view frequencyText) {
  if (model.empty()) return {};
  std::string name(model);
  // Model "AV-500" with frequency "50" gives "AV-500_50.PDF"; with "*" it gives "AV-500.PDF".
  if (frequencyText != "*") {
    name += '_';
    name += frequencyText;
  }
  name += ".PDF";
  return name;
}

bool IsPlainFileName(std::string_view name) {
  // "." and ".." contain no separator but name folders, so they are refused here.
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string MissingDocumentText(std::string_view path) {
  std::string text = "The document \"";
  text += path;
  text += "\" is not found.";
  return text;
}

void TellMissingDocument(Prompt& prompt, std::string_view path) {
  prompt.Tell(MissingDocumentText(path), PromptIcon::Exclamation, "Confirm");
}

void OpenProgramDocument(DocumentOpener& opener, Prompt& prompt, const std::string& appFolder,
                         const std::string& name) {
  if (name.empty()) return;
  if (!IsPlainFileName(name)) {
    TellMissingDocument(prompt, appFolder + name);
    return;
  }
  opener.Open(appFolder + name);
}

}  // namespace vs

// The PDF documents of the program's folder: the two help manuals and the
// specification sheet of a model, and the one way the screens open them. The
// build's document generator names the sheets with the same function, so the
// button and the shipped files cannot disagree.
#pragma once

#include <string>
#include <string_view>

namespace vs {

class DocumentOpener;
class Prompt;

// "AerivoSelection.PDF", opened by the selection screen's help entry.
std::string SelectionHelpName();
// "Calculation.PDF", opened by the calculation screen's help entry.
std::string CalculationHelpName();

// The specification sheet of `model` in a catalogue row with `frequencyText`:
// "<model>_<frequency>.PDF", or "<model>.PDF" for the frequency "*". The model
// name is used unchanged. Empty when `model` is empty (no model chosen).
std::string SpecificationSheetName(std::string_view model, std::string_view frequencyText);

// True when `name` names a file directly in a folder: not empty, not "." or
// "..", and without "/" or a NUL character. Only such names are opened from
// the program's folder, so a model name cannot lead the viewer elsewhere.
bool IsPlainFileName(std::string_view name);

// The message for a document that is not there (xdg-open itself says nothing):
// The document "<path>" is not found.
std::string MissingDocumentText(std::string_view path);
// That message in a box with the exclamation icon, title "Confirm", OK button.
void TellMissingDocument(Prompt& prompt, std::string_view path);

// Opens document `name` of `appFolder` (which ends in "/"). An empty name does
// nothing. A name that is not a plain file name is told as a missing document
// and never reaches the viewer.
void OpenProgramDocument(DocumentOpener& opener, Prompt& prompt, const std::string& appFolder,
                         const std::string& name);

}  // namespace vs

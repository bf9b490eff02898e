/*
 * Resolves the package's office-document relationship to the workbook part. It then maps the
 * workbook's first <sheet> element through the workbook's own relationships to the sheet part,
 * checking at each step that the part exists.
 */
#include "reports/xlsx/workbook_parts.h"

#include <vector>

#include "reports/xlsx/xml_part.h"

namespace vs {

bool FindFirstSheet(Package& package, FirstSheet* found, std::string* message) {
  std::vector<Relationship> rels;
  if (!package.Relationships("", &rels, message)) return false;
  found->workbookPart.clear();
  for (const Relationship& r : rels) {
    // There is no break, so when several internal office-document relationships exist, the last
    // one wins.
    if (RelationshipKind(r.type) == "officeDocument" && !r.external) found->workbookPart = ResolveTarget("", r.target);
  }
  if (found->workbookPart.empty()) found->workbookPart = "xl/workbook.xml";
  if (!package.Has(found->workbookPart)) {
    *message = "The template has no workbook (" + found->workbookPart + ")";
    return false;
  }
  pugi::xml_document* workbook = package.Xml(found->workbookPart, message);
  if (!workbook) return false;
  if (LocalName(workbook->document_element()) != "workbook") {
    *message = found->workbookPart + " is not a workbook";
    return false;
  }
  // FirstChild on an empty node yields an empty node, so a missing <sheets> element also ends in
  // the no-worksheet case.
  const pugi::xml_node sheet = FirstChild(FirstChild(workbook->document_element(), "sheets"), "sheet");
  if (!sheet) {
    *message = "The template has no worksheet";
    return false;
  }
  // A <sheet> with no relationship id gives an empty id, which can then match only a relationship
  // whose id is also empty.
  const std::string id = RelationshipIdAttribute(sheet).value();
  if (!package.Relationships(found->workbookPart, &rels, message)) return false;
  for (const Relationship& r : rels) {
    if (r.id != id || r.external) continue;
    found->sheetPart = ResolveTarget(found->workbookPart, r.target);
    if (!package.Has(found->sheetPart)) {
      *message = "The template's first sheet (" + found->sheetPart + ") is missing";
      return false;
    }
    return true;
  }
  *message = "The template's first sheet has no part (relationship \"" + id + "\" not found)";
  return false;
}

}  // namespace vs

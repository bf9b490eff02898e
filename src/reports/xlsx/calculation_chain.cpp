/*
 * Removes every internal calcChain relationship of the workbook part, along with its target part
 * and that part's content-type override, stopping with a message at the first damaged rels or
 * content-types part.
 */
#include "reports/xlsx/calculation_chain.h"

#include <vector>

#include "reports/xlsx/content_types.h"

namespace vs {

bool DropCalculationChain(Package& package, const std::string& workbookPart, std::string* message) {
  std::vector<Relationship> rels;
  if (!package.Relationships(workbookPart, &rels, message)) return false;
  for (const Relationship& r : rels) {
    if (RelationshipKind(r.type) != "calcChain" || r.external) continue;
    const std::string part = ResolveTarget(workbookPart, r.target);
    package.RemoveRelationship(workbookPart, r.id);
    // An empty resolved target points outside the package, so only the relationship itself is
    // dropped.
    if (part.empty()) continue;
    if (!RemoveOverrideContentType(package, part, message)) return false;
    package.Remove(part);
  }
  return true;
}

}  // namespace vs

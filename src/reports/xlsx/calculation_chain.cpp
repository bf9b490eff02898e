#include "reports/xlsx/calculation_chain.h"

#include <vector>

#include "reports/xlsx/content_types.h"

namespace vs {

bool DropCalculationChain(Package& package, const FirstSheet& parts, std::string* message) {
  const std::string& workbookPart = parts.workbookPart;
  std::vector<Relationship> rels;
  if (!package.Relationships(workbookPart, &rels, message)) return false;
  for (const Relationship& r : rels) {
    if (RelationshipKind(r.type) != "calcChain" || r.external) continue;
    const std::string part = ResolveTarget(workbookPart, r.target);
    package.RemoveRelationship(workbookPart, r.id);
    // A damaged workbook's chain may point anywhere: only a part of its own goes.
    const std::string key = LowerAscii(part);
    if (part.empty() || key == LowerAscii(workbookPart) || key == LowerAscii(parts.sheetPart) ||
        key == LowerAscii(kContentTypesPart) || key.ends_with(".rels")) {
      continue;
    }
    if (!RemoveOverrideContentType(package, part, message)) return false;
    package.Remove(part);
  }
  return true;
}

}  // namespace vs

/*
 * Reduces a workbook to its first sheet. It records every part reachable through relationships,
 * renames the first sheet, unlinks the other sheets, and fixes the defined names and workbook
 * views. It then recomputes reachability and deletes each part that is no longer reached, together
 * with its relationships part and its content-type override. The two sets are taken before and
 * after the unlinking, so their difference holds exactly the parts that became orphaned.
 */
#include "reports/xlsx/workbook_tidy.h"

#include <set>
#include <vector>

#include "reports/xlsx/calculation_chain.h"
#include "reports/xlsx/content_types.h"
#include "reports/xlsx/sheet_names.h"
#include "reports/xlsx/xml_part.h"

namespace vs {

namespace {
// Every part reached from the package's relationships, by lower-case name.
bool ReachableParts(Package& package, std::set<std::string>* reached, std::string* message) {
  // A depth-first walk from the package root (the empty part name). The set of lower-cased names
  // both collects the result and keeps a part reached twice, or a relationship cycle, from being
  // walked again.
  reached->clear();
  std::vector<std::string> pending{""};
  while (!pending.empty()) {
    const std::string part = pending.back();
    pending.pop_back();
    std::vector<Relationship> rels;
    if (!package.Relationships(part, &rels, message)) return false;
    for (const Relationship& r : rels) {
      if (r.external) continue;
      const std::string target = ResolveTarget(part, r.target);
      // Targets that name no existing part are skipped, so a dangling relationship does not fail
      // the walk.
      if (!target.empty() && package.Has(target) && reached->insert(LowerAscii(target)).second) {
        pending.push_back(target);
      }
    }
  }
  return true;
}

bool MentionsAny(std::string_view formula, const std::vector<std::string>& names) {
  for (const SheetMention& m : SheetMentions(formula)) {
    for (const std::string& n : names) {
      if (SameSheetName(m.name, n)) return true;
    }
  }
  return false;
}

void TidyDefinedNames(pugi::xml_node workbook, const std::string& oldName, const std::string& newName,
                      const std::vector<std::string>& removed) {
  pugi::xml_node names = FirstChild(workbook, "definedNames");
  if (!names) return;
  for (pugi::xml_node d = FirstChild(names, "definedName"); d;) {
    // The next sibling is read before `d` may be removed.
    const pugi::xml_node next = NextElement(d, "definedName");
    const pugi::xml_attribute local = d.attribute("localSheetId");
    // Only the first sheet is left, at index 0, so a name scoped to any other index goes; a
    // localSheetId that cannot be parsed reads as -1 and goes too. Names that mention a deleted
    // sheet also go, and the remaining names have the old sheet name rewritten.
    if ((local && local.as_int(-1) != 0) || MentionsAny(d.text().get(), removed)) {
      names.remove_child(d);
    } else {
      d.text().set(RenameSheetInFormula(d.text().get(), oldName, newName).c_str());
    }
    d = next;
  }
  // A definedNames element left empty is removed rather than kept.
  if (!FirstChild(names, "definedName")) workbook.remove_child(names);
}

void RemoveSheetTitles(Package& package) {
  std::string ignored;
  std::vector<Relationship> rels;
  // Failures here are swallowed, and the titles stay as they are.
  if (!package.Relationships("", &rels, &ignored)) return;
  for (const Relationship& r : rels) {
    if (RelationshipKind(r.type) != "extended-properties") continue;
    const std::string part = ResolveTarget("", r.target);
    pugi::xml_document* app = package.Has(part) ? package.Xml(part, &ignored) : nullptr;
    if (!app) continue;  // a damaged app.xml is left as it came
    pugi::xml_node root = app->document_element();
    // Removing these two elements drops the list of sheet titles, including those of the deleted
    // sheets, from the extended properties.
    for (const char* local : {"HeadingPairs", "TitlesOfParts"}) {
      while (pugi::xml_node n = FirstChild(root, local)) root.remove_child(n);
    }
    package.MarkChanged(part);
  }
}

void SelectTab(pugi::xml_node worksheet) {
  pugi::xml_node view = FirstChild(FirstChild(worksheet, "sheetViews"), "sheetView");
  if (!view) return;
  if (!view.attribute("tabSelected")) view.append_attribute("tabSelected");
  view.attribute("tabSelected") = "1";
}
}  // namespace

bool TidyWorkbook(Package& package, const std::string& workbookPart, pugi::xml_node firstSheet, std::string* message) {
  std::set<std::string> before;
  if (!ReachableParts(package, &before, message)) return false;
  pugi::xml_document* doc = package.Xml(workbookPart, message);
  if (!doc) return false;
  pugi::xml_node workbook = doc->document_element();
  pugi::xml_node sheets = FirstChild(workbook, "sheets");
  pugi::xml_node first = FirstChild(sheets, "sheet");
  if (!first) {
    *message = "The template has no worksheet";
    return false;
  }
  const std::string oldName = first.attribute("name").value();
  const std::string newName = TidySheetName(oldName);
  first.attribute("name") = newName.c_str();
  first.remove_attribute("state");  // the one sheet left must show

  std::vector<std::string> removed;
  for (pugi::xml_node s = NextElement(first, "sheet"); s;) {
    const pugi::xml_node next = NextElement(s, "sheet");
    removed.emplace_back(s.attribute("name").value());
    package.RemoveRelationship(workbookPart, RelationshipIdAttribute(s).value());
    sheets.remove_child(s);
    s = next;
  }
  TidyDefinedNames(workbook, oldName, newName, removed);
  for (pugi::xml_node v = FirstChild(FirstChild(workbook, "bookViews"), "workbookView"); v;
       v = NextElement(v, "workbookView")) {
    // The only tab left is index 0. activeTab is reset only where it is present, and firstSheet is
    // dropped.
    if (v.attribute("activeTab")) v.attribute("activeTab") = "0";
    v.remove_attribute("firstSheet");
  }
  package.MarkChanged(workbookPart);

  if (!DropCalculationChain(package, workbookPart, message)) return false;

  std::set<std::string> after;
  if (!ReachableParts(package, &after, message)) return false;
  // A part reached before but not after was reached only through the links just removed.
  for (const std::string& part : before) {
    if (after.count(part)) continue;
    if (!RemoveOverrideContentType(package, part, message)) return false;
    package.Remove(RelsPartOf(part));
    package.Remove(part);
  }
  RemoveSheetTitles(package);
  SelectTab(firstSheet);
  return true;
}

}  // namespace vs

/*
 * Edits the content-types part held by a Package: adds a Default for an extension when none
 * exists, replaces a part's Override, or removes all Overrides for a part. Each edit marks the
 * part changed so Pack writes it back, and names and extensions compare without regard to ASCII
 * case.
 */
#include "reports/xlsx/content_types.h"

#include "reports/xlsx/xml_part.h"

namespace vs {

bool EnsureDefaultContentType(Package& package, std::string_view extension, std::string_view type, std::string* message) {
  pugi::xml_document* doc = package.Xml(kContentTypesPart, message);
  if (!doc) return false;
  pugi::xml_node types = doc->document_element();
  const std::string ext = LowerAscii(extension);
  for (pugi::xml_node d = FirstChild(types, "Default"); d; d = NextElement(d, "Default")) {
    // Extensions are matched and stored lower-case, so "PNG" finds an existing "png" Default and
    // nothing is added.
    if (LowerAscii(d.attribute("Extension").value()) == ext) return true;
  }
  // Defaults come before the overrides by custom, though order is free.
  pugi::xml_node first = FirstChild(types, "Override");
  const std::string name = SamePrefix(types, "Default");
  // With no Override present the Default is appended at the end.
  pugi::xml_node d = first ? types.insert_child_before(name.c_str(), first) : types.append_child(name.c_str());
  d.append_attribute("Extension") = ext.c_str();
  d.append_attribute("ContentType") = std::string(type).c_str();
  package.MarkChanged(kContentTypesPart);
  return true;
}

bool AddOverrideContentType(Package& package, std::string_view part, std::string_view type, std::string* message) {
  // Removing first leaves the part with only the new Override; that call also parses the part, so
  // the Xml call below finds it cached and not null.
  if (!RemoveOverrideContentType(package, part, message)) return false;
  pugi::xml_node types = package.Xml(kContentTypesPart, message)->document_element();
  pugi::xml_node o = types.append_child(SamePrefix(types, "Override").c_str());
  // Override names carry a leading slash, e.g. "/xl/worksheets/sheet2.xml", unlike the package's
  // own part names.
  o.append_attribute("PartName") = ("/" + std::string(part)).c_str();
  o.append_attribute("ContentType") = std::string(type).c_str();
  package.MarkChanged(kContentTypesPart);
  return true;
}

bool RemoveOverrideContentType(Package& package, std::string_view part, std::string* message) {
  pugi::xml_document* doc = package.Xml(kContentTypesPart, message);
  if (!doc) return false;
  pugi::xml_node types = doc->document_element();
  const std::string key = "/" + LowerAscii(part);
  for (pugi::xml_node o = FirstChild(types, "Override"); o;) {
    // The next Override is taken before any removal, so every matching entry is removed, not just
    // the first.
    const pugi::xml_node next = NextElement(o, "Override");
    if (LowerAscii(o.attribute("PartName").value()) == key) {
      types.remove_child(o);
      package.MarkChanged(kContentTypesPart);
    }
    o = next;
  }
  return true;
}

}  // namespace vs

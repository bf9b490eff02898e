/*
 * Holds a workbook's zip entries in order and finds parts by a linear, case-insensitive scan. Xml
 * parses a part once and caches it under its lower-case name; callers edit that cached document
 * and call MarkChanged, and Pack serialises only parts both cached and marked back into their
 * entries before zipping. The relationship methods read and edit a part's _rels file through the
 * same cache, and the free functions map between part names and relationship targets.
 */
#include "reports/xlsx/package.h"

#include <algorithm>

#include "reports/xlsx/xml_part.h"

namespace vs {

namespace {
constexpr const char* kPackageRelsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

Package::Package(std::vector<ZipEntry> entries) : entries_(std::move(entries)) {}

// When two entries differ only in case, the first one wins.
ZipEntry* Package::Find(std::string_view part) {
  const std::string key = LowerAscii(part);
  for (ZipEntry& e : entries_) {
    if (LowerAscii(e.name) == key) return &e;
  }
  return nullptr;
}

// Shares the non-const lookup, which only reads entries_.
const ZipEntry* Package::Find(std::string_view part) const { return const_cast<Package*>(this)->Find(part); }

bool Package::Has(std::string_view part) const { return Find(part) != nullptr; }

const std::string* Package::Bytes(std::string_view part) const {
  const ZipEntry* e = Find(part);
  return e ? &e->data : nullptr;
}

void Package::SetBytes(std::string_view part, std::string bytes) {
  // Replacing the bytes leaves any cached document alone; if that part is also marked changed,
  // Pack overwrites these bytes with the cached XML.
  if (ZipEntry* e = Find(part)) {
    e->data = std::move(bytes);
  } else {
    // New parts take the time of the template's first entry, so packing
    // the same fill twice gives the same bytes.
    QDateTime when = entries_.empty() ? QDateTime() : entries_.front().modified;
    entries_.push_back(ZipEntry{std::string(part), std::move(bytes), when});
  }
}

void Package::Remove(std::string_view part) {
  const std::string key = LowerAscii(part);
  std::erase_if(entries_, [&](const ZipEntry& e) { return LowerAscii(e.name) == key; });
  // Forgetting the cache makes a later Xml call for this name report it missing instead of
  // returning the old document.
  xml_.erase(key);
  changed_.erase(key);
}

std::vector<std::string> Package::PartNames() const {
  std::vector<std::string> names;
  for (const ZipEntry& e : entries_) names.push_back(e.name);
  return names;
}

std::string Package::UnusedName(std::string_view prefix, std::string_view suffix) const {
  // Counts from 1 until free: with sheet1.xml and sheet2.xml present, "xl/worksheets/sheet" and
  // ".xml" give "xl/worksheets/sheet3.xml".
  for (int n = 1;; ++n) {
    std::string name = std::string(prefix) + std::to_string(n) + std::string(suffix);
    if (!Has(name)) return name;
  }
}

pugi::xml_document* Package::Xml(std::string_view part, std::string* message) {
  const std::string key = LowerAscii(part);
  // A cached document is returned with any edits not yet packed.
  if (auto it = xml_.find(key); it != xml_.end()) return it->second.get();
  const ZipEntry* e = Find(part);
  if (!e) {
    *message = std::string(part) + " is missing";
    return nullptr;
  }
  auto doc = std::make_unique<pugi::xml_document>();
  // A failed parse caches nothing, so every later call parses again and reports the same reason.
  if (!ParseXmlPart(e->data, part, doc.get(), message)) return nullptr;
  return (xml_[key] = std::move(doc)).get();
}

pugi::xml_document* Package::CreateXml(std::string_view part, std::string_view text) {
  SetBytes(part, std::string(text));
  std::string ignored;
  // The text is taken as well-formed, so the reason is dropped; text that fails to parse gives
  // null.
  pugi::xml_document* doc = Xml(part, &ignored);
  MarkChanged(part);
  return doc;
}

void Package::MarkChanged(std::string_view part) { changed_[LowerAscii(part)] = true; }

bool Package::Relationships(std::string_view part, std::vector<Relationship>* out, std::string* message) {
  out->clear();
  const std::string rels = RelsPartOf(part);
  // A part without a rels file has no relationships, which is not an error.
  if (!Has(rels)) return true;
  pugi::xml_document* doc = Xml(rels, message);
  if (!doc) return false;
  for (pugi::xml_node r = FirstChild(doc->document_element(), "Relationship"); r; r = NextElement(r, "Relationship")) {
    out->push_back(Relationship{r.attribute("Id").value(), r.attribute("Type").value(), r.attribute("Target").value(),
                                std::string_view(r.attribute("TargetMode").value()) == "External"});
  }
  return true;
}

std::string Package::AddRelationship(std::string_view part, std::string_view type, std::string_view target) {
  const std::string rels = RelsPartOf(part);
  std::string ignored;
  pugi::xml_document* doc = Has(rels) ? Xml(rels, &ignored) : nullptr;
  if (!doc) {
    // A new rels file starts as an empty Relationships root in the package relationships
    // namespace.
    doc = CreateXml(rels, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"") +
                              kPackageRelsNs + "\"/>");
  }
  pugi::xml_node root = doc->document_element();
  std::string id;
  // Takes the lowest free rId: with rId1 and rId3 present, rId2 is returned.
  for (int n = 1;; ++n) {
    id = "rId" + std::to_string(n);
    bool used = false;
    // Every child node's Id is checked, whatever its name.
    for (pugi::xml_node r = root.first_child(); r && !used; r = r.next_sibling()) used = id == r.attribute("Id").value();
    if (!used) break;
  }
  pugi::xml_node r = root.append_child(SamePrefix(root, "Relationship").c_str());
  r.append_attribute("Id") = id.c_str();
  r.append_attribute("Type") = std::string(type).c_str();
  r.append_attribute("Target") = std::string(target).c_str();
  MarkChanged(rels);
  return id;
}

void Package::RemoveRelationship(std::string_view part, std::string_view id) {
  const std::string rels = RelsPartOf(part);
  std::string ignored;
  pugi::xml_document* doc = Has(rels) ? Xml(rels, &ignored) : nullptr;
  if (!doc) return;
  pugi::xml_node root = doc->document_element();
  for (pugi::xml_node r = root.first_child(); r;) {
    pugi::xml_node next = r.next_sibling();
    // All elements with the id are removed; non-element nodes are skipped.
    if (r.type() == pugi::node_element && id == r.attribute("Id").value()) root.remove_child(r);
    r = next;
  }
  // The rels part is marked changed even when no id matched.
  MarkChanged(rels);
}

bool Package::Pack(std::string* bytes, std::string* message) {
  for (ZipEntry& e : entries_) {
    const std::string key = LowerAscii(e.name);
    // Cached parts that were never marked keep their original bytes, so unedited entries are
    // packed as read.
    if (changed_.count(key) && xml_.count(key)) e.data = XmlPartText(*xml_[key]);
  }
  return WriteZipEntries(entries_, bytes, message);
}

std::string RelsPartOf(std::string_view part) {
  const std::size_t slash = part.rfind('/');
  // A top-level part gets its rels under "_rels/"; the empty package name gives "_rels/.rels".
  if (slash == std::string_view::npos) return "_rels/" + std::string(part) + ".rels";
  return std::string(part.substr(0, slash)) + "/_rels/" + std::string(part.substr(slash + 1)) + ".rels";
}

std::string ResolveTarget(std::string_view source, std::string_view target) {
  std::vector<std::string> segments;
  std::string_view rest = target;
  if (!target.empty() && target.front() == '/') {
    rest.remove_prefix(1);
  } else {
    // A relative target starts from the source's folder split into segments:
    // "xl/drawings/drawing1.xml" gives xl and drawings.
    std::string_view folder = source.substr(0, source.rfind('/') == std::string_view::npos ? 0 : source.rfind('/'));
    while (!folder.empty()) {
      const std::size_t slash = folder.find('/');
      segments.emplace_back(folder.substr(0, slash));
      folder = slash == std::string_view::npos ? std::string_view() : folder.substr(slash + 1);
    }
  }
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view seg = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Empty and "." segments are dropped, so "a//./b" resolves like "a/b".
    if (seg == "..") {
      // A ".." above the package root gives the empty result.
      if (segments.empty()) return {};
      segments.pop_back();
    } else if (!seg.empty() && seg != ".") {
      segments.emplace_back(seg);
    }
  }
  std::string part;
  // Segments are joined with single slashes and no leading slash.
  for (const std::string& s : segments) part += (part.empty() ? "" : "/") + s;
  return part;
}

std::string RelativeTarget(std::string_view source, std::string_view part) {
  const std::size_t slash = source.rfind('/');
  std::string folder = slash == std::string_view::npos ? std::string() : std::string(source.substr(0, slash + 1));
  std::string up;
  // Climbs the source folder until it prefixes the part, adding "../" per step: from
  // "xl/drawings/drawing1.xml" to "xl/media/image1.png", "xl/drawings/" fails, "xl/" matches,
  // giving "../media/image1.png".
  while (!folder.empty() && std::string_view(part).substr(0, folder.size()) != folder) {
    folder.pop_back();
    // Drops the trailing slash, then cuts back to just after the previous slash, or empties the
    // folder at the top.
    folder.erase(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/') + 1);
    up += "../";
  }
  // The prefix test compares exact bytes, not case-insensitively as part names are found.
  return up + std::string(part.substr(folder.size()));
}

std::string_view RelationshipKind(std::string_view type) {
  const std::size_t slash = type.rfind('/');
  // A type without any slash is returned whole.
  return slash == std::string_view::npos ? type : type.substr(slash + 1);
}

}  // namespace vs

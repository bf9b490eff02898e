// A workbook's zip held as named parts. XML parts are parsed on first use and
// only those changed are written back, so every other entry stays as it was.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "reports/xlsx/zip_entries.h"

namespace vs {

struct Relationship {
  std::string id;
  std::string type;    // the full type URI
  std::string target;  // as written
  bool external = false;
};

class Package {
 public:
  explicit Package(std::vector<ZipEntry> entries);

  // Part names have no leading slash and compare without regard to ASCII case.
  bool Has(std::string_view part) const;
  const std::string* Bytes(std::string_view part) const;
  void SetBytes(std::string_view part, std::string bytes);
  // Removes the part and forgets its parsed XML.
  void Remove(std::string_view part);
  std::vector<std::string> PartNames() const;
  // prefix + N + suffix for the smallest N ≥ 1 naming no part.
  std::string UnusedName(std::string_view prefix, std::string_view suffix) const;

  // The part parsed, or null with a reason ("… is missing", "… is not well-formed XML: …").
  pugi::xml_document* Xml(std::string_view part, std::string* message);
  // A new XML part from text known to be well-formed.
  pugi::xml_document* CreateXml(std::string_view part, std::string_view text);
  void MarkChanged(std::string_view part);

  // The part's relationships; a part without a rels file has none. False
  // with a reason when the rels file is damaged.
  bool Relationships(std::string_view part, std::vector<Relationship>* out, std::string* message);
  // Adds a relationship (creating the rels file) and returns its new id.
  std::string AddRelationship(std::string_view part, std::string_view type, std::string_view target);
  void RemoveRelationship(std::string_view part, std::string_view id);

  // Writes the changed XML parts back and packs the zip.
  bool Pack(std::string* bytes, std::string* message);

 private:
  ZipEntry* Find(std::string_view part);
  const ZipEntry* Find(std::string_view part) const;

  std::vector<ZipEntry> entries_;
  std::map<std::string, std::unique_ptr<pugi::xml_document>> xml_;  // by lower-case name
  std::map<std::string, bool> changed_;
};

// "xl/workbook.xml" → "xl/_rels/workbook.xml.rels"; "" (the package) → "_rels/.rels".
std::string RelsPartOf(std::string_view part);
// The part a relationship of `source` points to: "../media/image1.png" from
// "xl/drawings/drawing1.xml" → "xl/media/image1.png". Empty when it leaves the package.
std::string ResolveTarget(std::string_view source, std::string_view target);
// The target to write in `source`'s rels for `part`.
std::string RelativeTarget(std::string_view source, std::string_view part);
// The last segment of a relationship type: ".../relationships/worksheet" → "worksheet".
std::string_view RelationshipKind(std::string_view type);
std::string LowerAscii(std::string_view text);

inline constexpr const char* kRelTypeBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

}  // namespace vs

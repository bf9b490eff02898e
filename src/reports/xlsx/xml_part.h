// Reading and writing the XML parts of a workbook with pugixml, and finding
// elements by their local name whatever prefix the part's author chose.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace vs {

// Parses `text`; false with "<part> is not well-formed XML: <why> (at byte N)".
bool ParseXmlPart(std::string_view text, std::string_view partName, pugi::xml_document* doc, std::string* message);
// The document as text, its declaration kept and nothing re-indented.
std::string XmlPartText(const pugi::xml_document& doc);

// "x:row" → "row".
std::string_view LocalName(const pugi::xml_node& node);
std::string_view LocalName(const pugi::xml_attribute& attribute);
// The first child (or, for NextElement, following sibling) whose local name is `local`.
pugi::xml_node FirstChild(const pugi::xml_node& parent, std::string_view local);
pugi::xml_node NextElement(const pugi::xml_node& node, std::string_view local);
// The name for a new element beside `model`: `local` with the same prefix.
std::string SamePrefix(const pugi::xml_node& model, std::string_view local);
// The attribute of `node` whose local name is "id" in the relationships
// namespace (normally r:id), or an empty attribute.
pugi::xml_attribute RelationshipIdAttribute(const pugi::xml_node& node);
// The prefix bound to `uri` on `root`, binding "r" (or a free name) when none is.
std::string PrefixFor(pugi::xml_node root, std::string_view uri, std::string_view wanted);

inline constexpr const char* kRelationshipsNs =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

}  // namespace vs

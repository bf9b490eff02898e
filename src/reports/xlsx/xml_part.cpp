/*
 * Wraps pugixml for the workbook's parts. ParseXmlPart loads a part with fixed options and a
 * readable error, and XmlPartText writes it back unindented. The other helpers find elements and
 * attributes by local name or namespace, so any prefix a part uses works. SamePrefix and PrefixFor
 * give names for new elements and namespace bindings that match the prefixes the part already
 * uses.
 */
#include "reports/xlsx/xml_part.h"

#include <sstream>

namespace vs {

namespace {
// Whitespace-only text is kept where it is an element's only content (a
// cell text of one blank), and dropped between elements.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype | pugi::parse_ws_pcdata_single;

// Collects pugixml's output into a single string.
struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

bool IsRelationshipsNamespace(std::string_view uri) {
  // Both the transitional and the strict relationships namespaces count.
  return uri == kRelationshipsNs || uri == "http://purl.oclc.org/ooxml/officeDocument/relationships";
}

// The namespace a prefix stands for at `node`, looking up its ancestors.
std::string_view NamespaceOf(pugi::xml_node node, std::string_view prefix) {
  // An empty prefix looks up the default namespace. The returned view points into the document's
  // attribute and is valid only as long as that attribute exists.
  const std::string attr = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
  for (; node; node = node.parent()) {
    if (pugi::xml_attribute a = node.attribute(attr.c_str())) return a.value();
  }
  return {};
}
}  // namespace

bool ParseXmlPart(std::string_view text, std::string_view partName, pugi::xml_document* doc, std::string* message) {
  const pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
  if (!result) {
    std::ostringstream why;
    why << partName << " is not well-formed XML: " << result.description() << " (at byte " << result.offset << ")";
    *message = why.str();
    return false;
  }
  // A parse that succeeds but leaves no root element is refused as well, so callers can use
  // document_element() without checking it.
  if (!doc->document_element()) {
    *message = std::string(partName) + " is not well-formed XML: it has no root element";
    return false;
  }
  return true;
}

std::string XmlPartText(const pugi::xml_document& doc) {
  StringWriter writer;
  // Without format_no_declaration, pugixml adds a default declaration to a document that has none.
  // With it, a document that carries its own keeps only that one, so each output has exactly one
  // declaration.
  const bool hasDeclaration = doc.first_child().type() == pugi::node_declaration;
  doc.save(writer, "", pugi::format_raw | (hasDeclaration ? pugi::format_no_declaration : 0u), pugi::encoding_utf8);
  return writer.text;
}

std::string_view LocalName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view LocalName(const pugi::xml_attribute& attribute) {
  const std::string_view name = attribute.name();
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node FirstChild(const pugi::xml_node& parent, std::string_view local) {
  for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element && LocalName(n) == local) return n;
  }
  return {};
}

// The search starts after `node`, so looping with it from FirstChild visits each matching sibling
// once.
pugi::xml_node NextElement(const pugi::xml_node& node, std::string_view local) {
  for (pugi::xml_node n = node.next_sibling(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element && LocalName(n) == local) return n;
  }
  return {};
}

std::string SamePrefix(const pugi::xml_node& model, std::string_view local) {
  const std::string_view name = model.name();
  const std::size_t colon = name.find(':');
  // A model named "x:c" with local "row" gives "x:row"; an unprefixed model gives plain "row".
  if (colon == std::string_view::npos) return std::string(local);
  return std::string(name.substr(0, colon + 1)) + std::string(local);
}

pugi::xml_attribute RelationshipIdAttribute(const pugi::xml_node& node) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view name = a.name();
    const std::size_t colon = name.find(':');
    // Unprefixed attributes are skipped, since an unprefixed attribute is in no namespace.
    if (colon == std::string_view::npos || name.substr(colon + 1) != "id") continue;
    if (IsRelationshipsNamespace(NamespaceOf(node, name.substr(0, colon)))) return a;
  }
  return {};
}

std::string PrefixFor(pugi::xml_node root, std::string_view uri, std::string_view wanted) {
  for (pugi::xml_attribute a = root.first_attribute(); a; a = a.next_attribute()) {
    const std::string_view name = a.name();
    if (name.substr(0, 6) == "xmlns:" && a.value() == uri) return std::string(name.substr(6));
  }
  std::string prefix(wanted);
  // Only the root's own bindings are searched. If `wanted` is taken by another URI, "r" becomes
  // "r2", then "r3" and so on until a free name is found, and that binding is added to the root.
  for (int n = 2; root.attribute(("xmlns:" + prefix).c_str()); ++n) prefix = std::string(wanted) + std::to_string(n);
  root.append_attribute(("xmlns:" + prefix).c_str()) = std::string(uri).c_str();
  return prefix;
}

}  // namespace vs

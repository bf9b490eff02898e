/*
 * Reads a styleSheet into one CellLook per cellXfs xf entry, in document order. Fonts and borders
 * are first read into lists, then each xf takes its font and border by index, its number format
 * from the file's numFmts or the built-in table, and its alignment. Look then answers by a cell's
 * s index, falling back to the first format.
 */
#include "reports/xlsx/cell_styles.h"

#include <cstdlib>
#include <string_view>

#include "reports/xlsx/xml_part.h"

namespace vs {

namespace {
// A property element such as <b/> or <b val="0"/>.
bool Flag(const pugi::xml_node& font, std::string_view local) {
  const pugi::xml_node n = FirstChild(font, local);
  if (!n) return false;
  const std::string_view v = n.attribute("val").value();
  // An element present without val counts as on; only "0" or "false" turns it off.
  return !(v == "0" || v == "false");
}

CellLook FontLook(const pugi::xml_node& font) {
  CellLook look;
  if (const pugi::xml_node name = FirstChild(font, "name")) look.fontName = name.attribute("val").value();
  if (const pugi::xml_node size = FirstChild(font, "sz")) {
    const double v = size.attribute("val").as_double(10);
    // A missing val reads as 10, and sizes outside 0 to 500 keep the 10-point default.
    if (v > 0 && v < 500) look.fontSize = v;
  }
  look.bold = Flag(font, "b");
  look.italic = Flag(font, "i");
  if (const pugi::xml_attribute rgb = FirstChild(font, "color").attribute("rgb")) {
    const std::string_view text = rgb.value();
    char* end = nullptr;
    const unsigned long v = std::strtoul(rgb.value(), &end, 16);
    // The whole value must parse as hex and be 6 or 8 digits; other values keep the default black.
    if (end == rgb.value() + text.size() && (text.size() == 6 || text.size() == 8)) {
      // Six digits gain an opaque alpha, so "FF0000" becomes 0xFFFF0000; eight digits are taken as
      // ARGB as written.
      look.color = static_cast<std::uint32_t>(text.size() == 6 ? (0xFF000000u | v) : v);
    }
  }
  return look;
}

template <typename T>
std::vector<T> List(const pugi::xml_node& parent, std::string_view local, T (*read)(const pugi::xml_node&)) {
  std::vector<T> items;
  // Items stay in document order so their positions match the zero-based fontId and borderId of
  // the xf entries.
  for (pugi::xml_node n = FirstChild(parent, local); n; n = NextElement(n, local)) items.push_back(read(n));
  return items;
}

bool BottomBorder(const pugi::xml_node& border) {
  const std::string_view style = FirstChild(border, "bottom").attribute("style").value();
  // A missing bottom element reads as an empty style, so only a bottom with a style other than
  // "none" counts.
  return !style.empty() && style != "none";
}

HorizontalAlignment Horizontal(std::string_view v) {
  if (v == "left") return HorizontalAlignment::Left;
  // centerContinuous is drawn as plain centring.
  if (v == "center" || v == "centerContinuous") return HorizontalAlignment::Center;
  if (v == "right") return HorizontalAlignment::Right;
  return HorizontalAlignment::General;
}

VerticalAlignment Vertical(std::string_view v) {
  if (v == "top") return VerticalAlignment::Top;
  if (v == "center") return VerticalAlignment::Center;
  return VerticalAlignment::Bottom;
}
}  // namespace

// The table holds only the listed ids; any other, including gaps such as 5 to 8, gives "General".
std::string BuiltInNumberFormat(int id) {
  static const std::map<int, std::string> formats = {
      {0, "General"},     {1, "0"},          {2, "0.00"},     {3, "#,##0"},      {4, "#,##0.00"},
      {9, "0%"},          {10, "0.00%"},     {11, "0.00E+00"}, {12, "# ?/?"},    {13, "# ?\?/??"},
      {14, "mm-dd-yy"},   {15, "d-mmm-yy"},  {16, "d-mmm"},   {17, "mmm-yy"},    {18, "h:mm AM/PM"},
      {19, "h:mm:ss AM/PM"}, {20, "h:mm"},   {21, "h:mm:ss"}, {22, "m/d/yy h:mm"}, {37, "#,##0 ;(#,##0)"},
      {38, "#,##0 ;[Red](#,##0)"}, {39, "#,##0.00;(#,##0.00)"}, {40, "#,##0.00;[Red](#,##0.00)"},
      {45, "mm:ss"},      {46, "[h]:mm:ss"}, {47, "mmss.0"},  {48, "##0.0E+0"},  {49, "@"}};
  const auto it = formats.find(id);
  return it == formats.end() ? "General" : it->second;
}

CellStyles CellStyles::Read(const pugi::xml_node& styleSheet) {
  CellStyles styles;
  if (!styleSheet) return styles;
  std::map<int, std::string> custom;
  for (pugi::xml_node f = FirstChild(FirstChild(styleSheet, "numFmts"), "numFmt"); f; f = NextElement(f, "numFmt")) {
    // A numFmt without numFmtId is stored under -1, and a later entry with the same id replaces
    // the earlier one.
    custom[f.attribute("numFmtId").as_int(-1)] = f.attribute("formatCode").value();
  }
  const std::vector<CellLook> fonts = List<CellLook>(FirstChild(styleSheet, "fonts"), "font", FontLook);
  const std::vector<bool> borders = List<bool>(FirstChild(styleSheet, "borders"), "border", BottomBorder);
  for (pugi::xml_node xf = FirstChild(FirstChild(styleSheet, "cellXfs"), "xf"); xf; xf = NextElement(xf, "xf")) {
    const std::size_t font = xf.attribute("fontId").as_uint(0);
    // A fontId past the fonts list gives the default look, so name, size and colour fall back too.
    CellLook look = font < fonts.size() ? fonts[font] : CellLook{};
    const std::size_t border = xf.attribute("borderId").as_uint(0);
    // A missing or out-of-range borderId means no bottom border.
    look.bottomBorder = border < borders.size() && borders[border];
    const int format = xf.attribute("numFmtId").as_int(0);
    // Codes from the file take precedence over the built-in table, so a file that redefines id 2
    // keeps its own code.
    look.numberFormat = custom.count(format) ? custom[format] : BuiltInNumberFormat(format);
    // Without an alignment element the look stays General, Bottom and unwrapped, since FontLook
    // sets none of these.
    if (const pugi::xml_node a = FirstChild(xf, "alignment")) {
      look.horizontal = Horizontal(a.attribute("horizontal").value());
      look.vertical = Vertical(a.attribute("vertical").value());
      const std::string_view wrap = a.attribute("wrapText").value();
      look.wrap = wrap == "1" || wrap == "true";
    }
    styles.looks_.push_back(look);
  }
  // The first xf becomes the fallback; with no xf entries the fallback is the plain CellLook
  // defaults.
  if (!styles.looks_.empty()) styles.default_ = styles.looks_.front();
  return styles;
}

const CellLook& CellStyles::Look(int index) const {
  // Negative indices fall back as well as those past the end.
  return index >= 0 && static_cast<std::size_t>(index) < looks_.size() ? looks_[index] : default_;
}

}  // namespace vs

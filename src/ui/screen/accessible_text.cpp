// Accessible names and values of fields and results (see accessible_text.h).
#include "ui/screen/accessible_text.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace vs {
namespace {

using Words = std::pair<std::string_view, std::string_view>;

// The air stream a selection row's first name part stands for; rows of no
// stream (the efficiencies, the sound level) say it in their caption.
constexpr std::array<Words, 8> kStreams = {{
    {"room", "Room air"},
    {"outdoor", "Outdoor air"},
    {"preheated", "Pre-heated air"},
    {"reheated", "After-heated air"},
    {"exhaust", "Exhaust air"},
    {"aerivo", "Aerivo supply air"},
    {"sensible", "Sensible heat exchanger supply air"},
    {"conventional", "Conventional ventilator supply air"},
}};

// The season and the ventilation case a later name part stands for
// ("screen.heating.tempEfficiency", "payBack.price.sensible"): the same
// caption stands in a column per season or case.
constexpr std::array<Words, 6> kQualifiers = {{
    {"heating", "Heating"},
    {"cooling", "Cooling"},
    {"total", "Total"},
    {"aerivo", "Aerivo"},
    {"sensible", "Sensible heat exchanger"},
    {"conventional", "Conventional ventilator"},
}};

// Rows whose caption leans on a heading the window draws above them: the
// loads of the two other systems stand under "Outdoor(Supply) air load".
constexpr std::array<Words, 2> kSpokenCaptions = {{
    {"loadSensible", "Outdoor(Supply) air load, Sensible heat exchanger"},
    {"loadConventional", "Outdoor(Supply) air load, Conventional ventilator"},
}};

std::string_view Find(std::string_view key, auto const& table) {
  for (const auto& [k, words] : table)
    if (k == key) return words;
  return {};
}

std::vector<std::string_view> Parts(std::string_view name) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dot = name.find('.', start);
    parts.push_back(name.substr(start, dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

std::string Translated(const NameTranslation& translate, std::string_view key) {
  return translate ? translate(key) : std::string(key);
}

std::string WithUnit(std::string name, const std::string& unit) {
  if (!unit.empty()) name += " (" + unit + ")";
  return name;
}

}  // namespace

std::string FieldAccessibleName(const FieldDef& field, const UnitSettings& units, const NameTranslation& translate) {
  std::string name(field.role);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return WithUnit(Translated(translate, name), UnitTextFor(field.quantity, units));
}

std::string ResultAccessibleName(const ResultRow& row, const UnitSettings& units, std::string_view currencySymbol,
                                 const NameTranslation& translate) {
  const std::vector<std::string_view> parts = Parts(row.name);
  std::string_view caption = Find(parts.back(), kSpokenCaptions);
  const std::string_view english = caption.empty() ? row.caption : caption;
  std::string name = Translated(translate, english);
  if (const std::string_view stream = Find(parts.front(), kStreams); !stream.empty() && parts.size() > 1) {
    // "Outdoor air enthalpy" in English; a translation keeps its own letter
    // case (a German noun keeps its capital).
    if (!name.empty() && name == english)
      name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    name = Translated(translate, stream) + " " + name;
  } else {
    for (std::size_t i = 1; i < parts.size(); ++i)
      if (const std::string_view q = Find(parts[i], kQualifiers); !q.empty()) name += ", " + Translated(translate, q);
  }
  return WithUnit(std::move(name), UnitLabelText(row.unit, units, currencySymbol));
}

std::string SpokenValue(std::string_view text, std::string_view unitText) {
  std::string spoken(text);
  // A placeholder ("------", "N/A") is no quantity and takes no unit.
  const bool number = spoken.find_first_of("0123456789") != std::string::npos;
  if (number && !unitText.empty()) spoken += " " + std::string(unitText);
  return spoken;
}

std::string ResultAccessibleValue(const ResultRow& row, std::string_view text, const UnitSettings& units,
                                  std::string_view currencySymbol) {
  return SpokenValue(text, UnitLabelText(row.unit, units, currencySymbol));
}

}  // namespace vs

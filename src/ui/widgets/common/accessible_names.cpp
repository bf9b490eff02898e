// Accessible names of the selection screen's fields and results (see
// accessible_names.h).
#include "ui/widgets/common/accessible_names.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace vs {
namespace {

// What the first part of a result row's name stands for; rows of no group
// (the efficiencies, the sound level) say it in their caption.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kGroups = {{
    {"room", "Room air"},
    {"outdoor", "Outdoor air"},
    {"preheated", "Pre-heated air"},
    {"reheated", "After-heated air"},
    {"exhaust", "Exhaust air"},
    {"aerivo", "Aerivo supply air"},
    {"sensible", "Sensible heat exchanger supply air"},
    {"conventional", "Conventional ventilator supply air"},
}};

std::string_view GroupOf(std::string_view rowName) {
  const std::size_t dot = rowName.find('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view group = rowName.substr(0, dot);
  for (const auto& [key, words] : kGroups)
    if (key == group) return words;
  return {};
}

std::string WithUnit(std::string name, const std::string& unit) {
  if (!unit.empty()) name += " (" + unit + ")";
  return name;
}

}  // namespace

std::string FieldAccessibleName(const FieldDef& field, const UnitSettings& units) {
  std::string name(field.role);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return WithUnit(std::move(name), UnitTextFor(field.quantity, units));
}

std::string ResultAccessibleName(const ResultRow& row, const UnitSettings& units) {
  std::string name(row.caption);
  const std::string_view group = GroupOf(row.name);
  if (!group.empty() && !name.empty()) {
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    name = std::string(group) + " " + name;
  }
  return WithUnit(std::move(name), UnitLabelText(row.unit, units));
}

}  // namespace vs

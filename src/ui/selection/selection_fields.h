// The input fields of the selection screen (Form2), declared once: control
// names, quantity, key class, maximum length, spin scale and limits and the
// range each display unit confirms into. The screen model, its window and
// ventsizer-cli (refusals and help) all read this table.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ui/screen/screen_field.h"

namespace vs {

// A field of the selection screen by the index i of its Text1(i).
enum class SelField {
  RoomTemp = 0,
  RoomHumidity = 1,
  AirflowPerPerson = 2,
  Persons = 5,
  TotalAir = 6,
  SupplyPressure = 8,
  ExtractPressure = 9,  // hidden and disabled
  AfterHeaterPower = 11,
  PreHeaterPower = 12,
  OutdoorTemp = 13,
  OutdoorHumidity = 14,
  PreHeaterTemp = 15,
  AfterHeaterTemp = 16,
};

inline constexpr std::size_t kSelectionFieldCount = 13;
// One past the highest Text1 index, for arrays indexed by it.
inline constexpr std::size_t kSelectionFieldSlots = 17;

constexpr std::size_t FieldSlot(SelField f) { return static_cast<std::size_t>(f); }

// Every field, in tab order.
const std::array<FieldDef, kSelectionFieldCount>& SelectionFieldTable();

const FieldDef& SelectionFieldDef(SelField field);

// The field whose text box or spin has this objectName ("Text1(8)",
// "ctlGraphicSpin1(8)").
std::optional<SelField> SelectionFieldByName(std::string_view objectName);

}  // namespace vs

// Fuzz target: the selection screen driven as a user drives it, on the
// shipped catalogue. The input is a list of steps: keys typed into a field
// (through the key filter), a field confirmed, a spin set, an option or a
// power supply or an entry chosen, a fan-speed class clicked, a unit
// switched. Whatever the steps, a confirmed field holds a number within its
// fixed range, after every step each field the user can edit lies within it
// (a value written while the field was disabled included), and the screen
// never faults.
#include <cmath>
#include <memory>
#include <string>

#include "app/product_data.h"
#include "ui/selection/selection_driver.h"
#include "core/prompt.h"
#include "core/numbers.h"
#include "fuzz_support.h"
#include "ui/screen/screen_field.h"
#include "ui/selection/selection_fields.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;

namespace {

constexpr vs::SelField kFields[] = {
    vs::SelField::RoomTemp,        vs::SelField::RoomHumidity,    vs::SelField::AirflowPerPerson,
    vs::SelField::Persons,         vs::SelField::TotalAir,        vs::SelField::SupplyPressure,
    vs::SelField::ExtractPressure, vs::SelField::AfterHeaterPower, vs::SelField::PreHeaterPower,
    vs::SelField::OutdoorTemp,     vs::SelField::OutdoorHumidity, vs::SelField::PreHeaterTemp,
    vs::SelField::AfterHeaterTemp,
};

const vs::ProductData& Data() {
  static const vs::ProductData data = [] {
    vs::ProductData d;
    vs::SilentPrompt prompt;
    vs::LoadProductData(VS_DIST_DIR "/", d, prompt, vs::PriceListRead::Skip);
    return d;
  }();
  return data;
}

void CheckConfirmed(const vs::SelectionScreen& screen, vs::SelField field, const vs::UnitSettings& units) {
  const std::string& text = screen.Text(field);
  if (field == vs::SelField::SupplyPressure && text == "N/A") return;
  const auto v = vs::ParseNumber(text, '.');
  Require(v.has_value(), "a confirmed field holds a number", Shown(text));
  const vs::FieldDef& def = vs::SelectionFieldDef(field);
  const auto range = vs::Range(def, units);
  // The persons × airflow cut and the heater rules may lower a value further,
  // never raise it past the range.
  if (range) Require(*v >= range->low && *v <= range->high, "a confirmed field lies in its range", Shown(text));
}

// Every field the user can edit, whatever the last step was: its text, if a
// number, lies within the field's fixed range.
void CheckEditable(const vs::SelectionScreen& screen, const vs::UnitSettings& units) {
  for (vs::SelField field : kFields) {
    if (!screen.Enabled(field) || !screen.Visible(field)) continue;
    const auto v = vs::ParseNumber(screen.Text(field), '.');
    const auto range = vs::Range(vs::SelectionFieldDef(field), units);
    if (v && range)
      Require(*v >= range->low && *v <= range->high, "an editable field lies in its range",
              std::string(vs::SelectionFieldDef(field).textName) + " " + Shown(screen.Text(field)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto held = std::make_unique<vs::StandaloneSelectionScreen>(Data(), vs::UnitSettings{}, vs::ModelMarks{},
                                                            vs::FanSpeedChecks{1, 1, 1, 1});
  vs::SelectionScreen& screen = held->Screen();
  std::size_t i = 0;
  auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
  for (int steps = 0; i < size && steps < 64; ++steps) {
    const std::uint8_t op = next();
    const vs::SelField field = kFields[next() % std::size(kFields)];
    switch (op % 9) {
      case 0: {  // keys typed after selecting the whole text, then the focus leaves
        if (!screen.Enabled(field)) break;
        vs::TextState box = screen.Focus(field);
        const int keys = next() % 12;
        for (int k = 0; k < keys; ++k) {
          static const char kKeys[] = "0123456789.-\b,e+ ";
          if (auto after = screen.Key(field, box, kKeys[next() % (sizeof kKeys - 1)])) box = *after;
        }
        screen.Type(field, box.text);
        screen.Confirm(field);
        CheckConfirmed(screen, field, held->Units());
        break;
      }
      case 1:
        if (screen.Enabled(field)) {
          screen.Confirm(field);
          CheckConfirmed(screen, field, held->Units());
        }
        break;
      case 2: {  // a spin stepped anywhere within its limits, as the user can
        const vs::Bounds limits = screen.SpinLimits(field);
        const double span = limits.high - limits.low + 1;
        const double step = static_cast<double>(next() << 8 | next());
        screen.SpinChange(field, limits.low + (span > 0 ? step - span * std::floor(step / span) : 0));
        break;
      }
      case 3:
        screen.ChooseRoomConditions(next() % 2);
        break;
      case 4:
        screen.ChooseInletHeater(next() % 2);
        screen.ChoosePreHeater(next() % 2);
        screen.ChooseAfterHeater(next() % 2);
        break;
      case 5:
        screen.ChoosePowerSupply(next() % 4);
        break;
      case 6:
        if (!screen.Entries().empty()) screen.ChooseEntry(next() % static_cast<int>(screen.Entries().size()));
        break;
      case 7:
        screen.SetFanSpeed(next() % 4, next() % 2);
        break;
      case 8:
        screen.SwitchUnits(static_cast<vs::UnitKind>(next() % 4), true);
        break;
    }
    CheckEditable(screen, held->Units());
  }
  return 0;
}

// Putting a selection's inputs on the screen at once gives what typing them
// field by field gives: two screens reused for the same varied rooms, one
// typed (SelectionEntry::Enter), one put (SelectionEntry::Put), must show the
// same texts, list and results after every room, whatever the room before
// left on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/prompt.h"
#include "ui/selection/selection_driver.h"
#include "ui/selection/selection_result_rows.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

const ProductData* Shipped() {
  static const ProductData data = [] {
    ProductData d;
    SilentPrompt prompt;
    LoadProductData(std::string(VS_DIST_DIR) + "/", d, prompt, PriceListRead::Skip);
    return d;
  }();
  return data.Catalogue.empty() ? nullptr : &data;
}

// Everything a front end reads off the screen after a selection.
std::vector<std::string> Shown(const StandaloneSelectionScreen& standalone) {
  const SelectionScreen& s = standalone.Screen();
  std::vector<std::string> shown{s.PowerSupplyText(), std::to_string(s.ChosenEntry()),
                                 standalone.State().SelectedModel, standalone.State().SelectedFanSpeed,
                                 std::to_string(standalone.State().UnitCount)};
  // The number kept beside "N/A"; while the field shows a number it is a
  // leftover no one reads, and typing leaves other leftovers than putting.
  if (s.Text(SelField::SupplyPressure) == "N/A") shown.push_back(PlainText(s.StoredSupplyPressure()));
  for (const FieldDef& def : SelectionFieldTable()) {
    const auto f = static_cast<SelField>(def.index);
    shown.push_back(std::string(def.textName) + "=" + s.Text(f) + (s.Enabled(f) ? "" : " (disabled)"));
  }
  for (const ModelListItem& e : s.Entries()) shown.push_back(e.text);
  for (const ResultRow& row : SelectionResultRows()) shown.push_back(std::string(row.name) + "=" + s.TextOf(row.name));
  return shown;
}

struct Room {
  const char* what;
  SelectionEntryValues in;
};

// Rooms as the schedule gives them: every field a room may give, the ones
// it leaves out at New's values.
SelectionEntryValues RoomValues(int supply, std::optional<std::pair<double, double>> perPerson,
                                std::optional<double> total, double supplyPressure, double roomTemp, double roomRh,
                                double outdoorTemp, double outdoorRh, double extract = 150) {
  SelectionEntryValues in;
  in.powerSupply = supply;
  in.perPerson = !total;
  if (perPerson) {
    in[SelField::AirflowPerPerson] = perPerson->first;
    in[SelField::Persons] = perPerson->second;
  }
  if (total) in[SelField::TotalAir] = *total;
  in[SelField::SupplyPressure] = supplyPressure;
  in[SelField::ExtractPressure] = extract;
  in[SelField::RoomTemp] = roomTemp;
  in[SelField::RoomHumidity] = roomRh;
  in[SelField::OutdoorTemp] = outdoorTemp;
  in[SelField::OutdoorHumidity] = outdoorRh;
  return in;
}

std::vector<Room> VariedRooms() {
  std::vector<Room> rooms = {
      {"defaults", RoomValues(0, std::pair(20.0, 20.0), std::nullopt, 100, 24, 50, 30, 70)},
      {"large total, other supply", RoomValues(2, std::nullopt, 30000, 0, 26, 60, 45, 90)},
      {"per person after a total", RoomValues(1, std::pair(30.0, 12.0), std::nullopt, 80, 22, 45, 33, 60)},
      {"decimal total and tenths", RoomValues(0, std::nullopt, 54.1, 12.5, 21.25, 40.5, -0.05, 55.5)},
      {"smallest air", RoomValues(1, std::pair(1.0, 1.0), std::nullopt, 400, 20, 30, -20, 80)},
      {"persons fall, airflow rises", RoomValues(0, std::pair(500.0, 60.0), std::nullopt, 100, 24, 50, 30, 70)},
      {"persons rise, airflow falls", RoomValues(0, std::pair(20.0, 1500.0), std::nullopt, 100, 24, 50, 30, 70)},
      {"cold climate", RoomValues(2, std::nullopt, 1200, 20, 20, 40, -40, 100)},
      {"hot and humid", RoomValues(1, std::nullopt, 640, 250, 27, 70, 50, 95, 300)},
      {"equal temperatures", RoomValues(0, std::pair(25.0, 8.0), std::nullopt, 150, 25, 50, 25, 50, 0)},
      // Beyond their ranges: each brought to its bound as a confirmation brings it.
      {"beyond the ranges", RoomValues(1, std::nullopt, 40000, 500, 60.04, 120, -60, -5)},
  };
  // With heaters: their fields are put last and bounded by the computation.
  auto heated = [](SelectionEntryValues in, HeaterMode pre, std::optional<double> preValue, HeaterMode after,
                   std::optional<double> afterValue) {
    in.heatersNecessary = true;
    in.preHeaterMode = pre;
    in.afterHeaterMode = after;
    in[pre == HeaterMode::Power ? SelField::PreHeaterPower : SelField::PreHeaterTemp] = preValue;
    in[after == HeaterMode::Power ? SelField::AfterHeaterPower : SelField::AfterHeaterTemp] = afterValue;
    return in;
  };
  const SelectionEntryValues cold = RoomValues(0, std::nullopt, 300, 100, 20, 40, -15, 80);
  rooms.push_back({"pre-heater power", heated(cold, HeaterMode::Power, 600, HeaterMode::Power, 1000)});
  rooms.push_back({"pre-heater too weak", heated(cold, HeaterMode::Power, 10, HeaterMode::Power, 0)});
  rooms.push_back({"pre-heater outlet", heated(cold, HeaterMode::Temperature, 5, HeaterMode::Temperature, 30)});
  rooms.push_back({"outlets below their bounds",
                   heated(RoomValues(1, std::nullopt, 800, 50, 22, 50, -20, 60), HeaterMode::Temperature, -30,
                          HeaterMode::Temperature, 0)});
  rooms.push_back({"heaters off again", RoomValues(2, std::pair(25.0, 10.0), std::nullopt, 100, 24, 50, 30, 70)});
  // The schedule benchmark's kind of file: every room differs from the one before.
  for (int i = 0; i < 120; ++i) {
    const double roomTemp = 20 + (i % 8) * 0.5, roomRh = 40 + i % 20;
    const double outdoorTemp = (i % 45) - 10, outdoorRh = 50 + i % 40, pressure = (i * 13) % 250;
    rooms.push_back({"generated", i % 2 ? RoomValues(i % 3, std::pair(15.0 + i % 20, 2.0 + i % 60), std::nullopt,
                                                     pressure, roomTemp, roomRh, outdoorTemp, outdoorRh)
                                        : RoomValues(i % 3, std::nullopt, 100 + (i * 37) % 3000, pressure, roomTemp,
                                                     roomRh, outdoorTemp, outdoorRh)});
  }
  return rooms;
}

TEST(SelectionPutEntry, GivesWhatTypingFieldByFieldGives) {
  const ProductData* data = Shipped();
  if (!data) GTEST_SKIP() << "no shipped catalogue in " << VS_DIST_DIR;
  for (const UnitSettings& units : {UnitSettings{}, UnitSettings{1, 0, 0, 0}}) {
    StandaloneSelectionScreen typed(*data, units, {}, {1, 1, 1, 1});
    StandaloneSelectionScreen put(*data, units, {}, {1, 1, 1, 1});
    int n = 0;
    for (const Room& room : VariedRooms()) {
      SCOPED_TRACE(std::string(room.what) + ", room " + std::to_string(n++) + ", temperature unit " +
                   std::to_string(units.Temperature));
      SelectionEntryValues in = room.in;
      if (units.Temperature == 1) {
        // The same rooms in °F, within the fields' ranges.
        for (SelField f : {SelField::RoomTemp, SelField::OutdoorTemp}) *in[f] = *in[f] * 9 / 5 + 32;
      }
      SelectionEntry byField(typed.Screen());
      SelectionEntry atOnce(put.Screen());
      ASSERT_TRUE(byField.Enter(in));
      ASSERT_TRUE(atOnce.Put(in));
      ASSERT_EQ(Shown(put), Shown(typed));
    }
  }
}

// The persons product beyond the largest total: typed field by field the
// field confirmed last gives way, put at once the airflow per person does
// (as when a file is opened). Both report the cut, and the schedule refuses
// such a room either way.
TEST(SelectionPutEntry, TheAirflowPerPersonGivesWayToTheLargestTotal) {
  const ProductData* data = Shipped();
  if (!data) GTEST_SKIP() << "no shipped catalogue in " << VS_DIST_DIR;
  StandaloneSelectionScreen put(*data, UnitSettings{}, {}, {1, 1, 1, 1});
  SelectionEntry entry(put.Screen());
  EXPECT_FALSE(entry.Put(RoomValues(0, std::pair(500.0, 70.0), std::nullopt, 100, 24, 50, 30, 70)));
  ASSERT_NE(entry.PersonsCut(), nullptr);
  EXPECT_EQ(entry.PersonsCut()->field, SelField::AirflowPerPerson);
  EXPECT_EQ(put.Screen().Text(SelField::AirflowPerPerson), "468");
  EXPECT_EQ(put.Screen().Text(SelField::TotalAir), "32760");
  EXPECT_EQ(entry.PersonsCutMessage("a", "p"),
            "a × p: 500 × 70 is out of range; the total supply air allowed is 1 to 32767 m3/h");
}

// One room, one computation: the chart, redrawn after every computation the
// screen runs, is redrawn once for a room put at once, however many of the
// screen's inputs and choices it changes; typed, it is redrawn per field.
TEST_F(SelectionScreenTest, PuttingARoomComputesOnce) {
  AddRow({.name = "EU", .c0 = 420});
  AddRow({.name = "US", .c0 = 420, .voltage = 115, .frequency = "60"});
  Open();
  const SelectionEntryValues room = RoomValues(1, std::nullopt, 300, 50, 22, 45, -5, 80);
  int before = redraws;
  EXPECT_TRUE(SelectionEntry(*screen).Put(room));
  EXPECT_EQ(redraws, before + 1);
  EXPECT_EQ(screen->PowerSupplyText(), "115V 60Hz");
  EXPECT_EQ(Text(SelField::TotalAir), "300");
  EXPECT_EQ(Text(SelField::OutdoorTemp), "-5");
  EXPECT_EQ(screen->Entries().at(static_cast<std::size_t>(screen->ChosenEntry())).choice.model, "US");

  before = redraws;
  EXPECT_TRUE(SelectionEntry(*screen).Enter(RoomValues(0, std::pair(20.0, 10.0), std::nullopt, 60, 23, 50, 30, 70)));
  EXPECT_GT(redraws, before + 4);
}

}  // namespace
}  // namespace vs::test

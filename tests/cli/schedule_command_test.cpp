// The schedule command end to end: quoted room names, defaults for omitted
// columns, a bad row reported with its line while the others are scheduled,
// and the output file written whole.
#include <gtest/gtest.h>

#include "cli/cli_error.h"
#include "cli/csv.h"
#include "cli/schedule_command.h"
#include "cli_test_support.h"
#include "support/temp_dir.h"

#include <filesystem>

namespace vs::cli::test {
namespace {

const char* kRooms =
    "Room,Persons,Airflow_per_person,Total air,outdoor_temp,power_supply\n"
    "\"Office, 2nd floor\",12,30,,33,\n"
    "Meeting \"A\",0,25,,,\n"  // persons out of range
    "Lobby,,,800,,220V 50Hz\n"
    "\"Store\nroom\",,,,-5,\n"
    "Hall,abc,20,,,\n"  // not a number
    "Tiny,1,1,,,\n";    // 1 m3/h: only the small-airflow rule lists a model

// The value of `column` in schedule line `row` (0 = header).
std::string Cell(const std::string& csv, std::size_t row, const std::string& column) {
  auto parsed = ParseCsv(csv);
  const auto& header = parsed.records.at(0).fields;
  auto c = static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
  return parsed.records.at(row).fields.at(c);
}

std::string SelectJsonText(std::vector<std::string> args, const std::string& name) {
  args.insert(args.begin(), {"select", "--json"});
  CliOutcome o = RunCommand(args);
  EXPECT_EQ(o.status, 0) << o.err;
  auto key = "\"" + name + "\": \"";
  auto p = o.out.find(key) + key.size();
  return o.out.substr(p, o.out.find('"', p) - p);
}

TEST(ScheduleCommand, BadRowsAreReportedAndTheOthersScheduled) {
  vs::test::TempDir dir;
  dir.Write("rooms.csv", kRooms);
  CliOutcome o = RunCommand({"schedule", dir.File("rooms.csv")});
  EXPECT_EQ(o.status, kExitRowFailed);

  auto parsed = ParseCsv(o.out);
  ASSERT_TRUE(parsed.errors.empty());
  ASSERT_EQ(parsed.records.size(), 5u);  // header and the four good rooms
  EXPECT_EQ(parsed.records[0].fields, ScheduleOutputColumns());
  EXPECT_EQ(Cell(o.out, 1, "room"), "Office, 2nd floor");
  EXPECT_EQ(Cell(o.out, 1, "line"), "2");
  EXPECT_EQ(Cell(o.out, 1, "total_air"), "360");
  EXPECT_EQ(Cell(o.out, 2, "room"), "Lobby");
  EXPECT_EQ(Cell(o.out, 2, "total_air"), "800");
  EXPECT_EQ(Cell(o.out, 3, "room"), "Store\nroom");
  EXPECT_EQ(Cell(o.out, 3, "total_air"), "400");  // 20 persons × 20 m3/h by default
  EXPECT_EQ(Cell(o.out, 4, "room"), "Tiny");
  EXPECT_EQ(Cell(o.out, 4, "model"), SelectJsonText({"--persons", "1", "--airflow-per-person", "1"}, "model"));

  EXPECT_NE(o.err.find("line 3: persons: 0 is out of range; allowed 1 to 32767 persons (row skipped)"),
            std::string::npos)
      << o.err;
  EXPECT_NE(o.err.find("line 7: persons: \"abc\" is not a number"), std::string::npos) << o.err;
  EXPECT_EQ(o.err.find("line 8"), std::string::npos) << o.err;

  // Each room's figures are those of select for the same inputs.
  const std::vector<std::string> office = {"--persons", "12", "--airflow-per-person", "30", "--outdoor-temp", "33"};
  EXPECT_EQ(Cell(o.out, 1, "model"), SelectJsonText(office, "model"));
  EXPECT_EQ(Cell(o.out, 1, "fan_speed"), SelectJsonText(office, "fanSpeed"));
  EXPECT_EQ(Cell(o.out, 1, "supply_temp"), SelectJsonText(office, "aerivo.dryBulb"));
  EXPECT_EQ(Cell(o.out, 1, "outdoor_air_load_kw"), SelectJsonText(office, "aerivo.outdoorLoadKW"));
  EXPECT_EQ(Cell(o.out, 2, "real_air_volume"), SelectJsonText({"--total-air", "800"}, "aerivo.realAirVolume"));
  EXPECT_EQ(Cell(o.out, 3, "temp_efficiency"),
            SelectJsonText({"--outdoor-temp", "-5"}, "efficiency.heatExchange"));
}

TEST(ScheduleCommand, WritesTheOutputFileWholeOrNotAtAll) {
  vs::test::TempDir dir;
  dir.Write("rooms.csv", "room,total_air\nA,300\n");
  dir.Write("schedule.csv", "old");
  CliOutcome o = RunCommand({"schedule", dir.File("rooms.csv"), "--out", dir.File("schedule.csv")});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_TRUE(o.out.empty());
  EXPECT_EQ(Cell(dir.Read("schedule.csv"), 1, "room"), "A");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // no temporary left

  // A room file refused at its header writes nothing: the old file stays.
  dir.Write("bad.csv", "room,persns\nA,3\n");
  o = RunCommand({"schedule", dir.File("bad.csv"), "--out", dir.File("schedule.csv")});
  EXPECT_EQ(o.status, kExitUsage);
  EXPECT_EQ(Cell(dir.Read("schedule.csv"), 1, "room"), "A");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);

  o = RunCommand({"schedule", dir.File("rooms.csv"), "--out", dir.File("missing/schedule.csv")});
  EXPECT_EQ(o.status, kExitOutput);
  EXPECT_NE(o.err.find("cannot write " + dir.File("missing/schedule.csv") + ": its folder"), std::string::npos) << o.err;
}

// The rooms are typed one after another into one screen. Each room's figures
// are still those of select alone: a room types over every field of the
// last one, and a product of persons and airflow that is allowed is not cut
// against the last room's values (room B after A, D after C), nor is an
// allowed one let through.
TEST(ScheduleCommand, EachRoomIsIndependentOfTheRoomBefore) {
  vs::test::TempDir dir;
  dir.Write("rooms.csv",
            "room,persons,airflow_per_person,total_air,supply_pressure,outdoor_temp,room_rh,power_supply\n"
            "A,1000,30,,150,-5,40,230V 50Hz\n"
            "B,60,500,,,,,\n"
            "C,20,500,,,,,\n"
            "D,1500,20,,,,,\n"
            "E,,,1200,20,10,,220V 60Hz\n"
            "F,70,500,,,,,\n"
            "G,3,,,,,,\n");
  CliOutcome o = RunCommand({"schedule", dir.File("rooms.csv")});
  EXPECT_EQ(o.status, kExitRowFailed);
  EXPECT_EQ(o.err, "ventsizer-cli: " + dir.File("rooms.csv") +
                       " line 7: airflow_per_person × persons: 500 × 70 is out of range; the total supply air allowed "
                       "is 1 to 32767 m3/h (row skipped)\n");
  const struct {
    std::size_t row;
    std::vector<std::string> select;
  } rooms[] = {
      {1, {"--persons", "1000", "--airflow-per-person", "30", "--supply-pressure", "150", "--outdoor-temp", "-5",
           "--room-rh", "40", "--power-supply", "230V 50Hz"}},
      {2, {"--persons", "60", "--airflow-per-person", "500"}},
      {3, {"--persons", "20", "--airflow-per-person", "500"}},
      {4, {"--persons", "1500", "--airflow-per-person", "20"}},
      {5, {"--total-air", "1200", "--supply-pressure", "20", "--outdoor-temp", "10", "--power-supply", "220V 60Hz"}},
      {6, {"--persons", "3"}},
  };
  for (const auto& r : rooms) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(Cell(o.out, r.row, "model"), SelectJsonText(r.select, "model"));
    EXPECT_EQ(Cell(o.out, r.row, "fan_speed"), SelectJsonText(r.select, "fanSpeed"));
    EXPECT_EQ(Cell(o.out, r.row, "real_air_volume"), SelectJsonText(r.select, "aerivo.realAirVolume"));
    EXPECT_EQ(Cell(o.out, r.row, "supply_rh"), SelectJsonText(r.select, "aerivo.relativeHumidity"));
    EXPECT_EQ(Cell(o.out, r.row, "outdoor_air_load_kw"), SelectJsonText(r.select, "aerivo.outdoorLoadKW"));
  }
}

TEST(ScheduleCommand, ARoomFileThatCannotBeReadIsNamed) {
  vs::test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "rooms.csv");
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {dir.File("nope.csv"), "ventsizer-cli: cannot read the room file " + dir.File("nope.csv") + "\n"},
      {dir.File("rooms.csv"), dir.File("rooms.csv")},  // a folder: the reader's message names it
  };
  for (const auto& c : cases) {
    CliOutcome o = RunCommand({"schedule", c.file});
    EXPECT_EQ(o.status, kExitUsage);
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    EXPECT_TRUE(o.out.empty());
  }
}

TEST(ScheduleCommand, AnUnknownColumnRefusesTheFile) {
  vs::test::TempDir dir;
  dir.Write("rooms.csv", "room,persns\nA,3\n");
  CliOutcome o = RunCommand({"schedule", dir.File("rooms.csv")});
  EXPECT_EQ(o.status, kExitUsage);
  EXPECT_NE(o.err.find("line 1: unknown column \"persns\""), std::string::npos) << o.err;
  EXPECT_TRUE(o.out.empty());
}

}  // namespace
}  // namespace vs::cli::test

// The selection file: the inputs record's byte layout, the record structure
// of the file, byte-identical round trips and the damaged files a read
// refuses without changing anything.
#include "selection/selection_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>

#include "core/little_endian.h"
#include "support/temp_dir.h"

namespace vs {
namespace {

// A record with a different value in every field and reserved bytes set, as
// a file written elsewhere may hold them.
SelectionInputs SampleInputs() {
  SelectionInputs in;
  in.Indoor_Temperature = 21.5;
  in.Indoor_Relative_humidity = 45;
  in.Airflow_per_person = 30;
  in.Number_of_persons = 12;
  in.Total_supply_air = 360;
  in.Supply_pressure = 80;
  in.Extract_pressure = 120;
  in.Inlet_Heater = 500;
  in.After_Heater = 300;
  in.Pre_Temperature = -5.5;
  in.After_Temperature = 18.25;
  in.Outdoor_Temperature = -12.5;
  in.Outdoor_Relative_humidity = 85;
  in.Option1 = 1;
  in.optPreHeater = 1;
  in.optAfterHeater = 0;
  in.optInletHeater = 1;
  in.PowerSupply = 230;
  in.Frequency = 50;
  // Byte i of the 16 reserved bytes at offset 24 gets 0xA0 + i, so the offset test finds 0xA0 at
  // byte 24 and 0xAF at byte 39; a coder that zeroes, shifts or reorders them fails.
  for (std::size_t i = 0; i < in.ReservedAt24.size(); ++i) in.ReservedAt24[i] = static_cast<std::uint8_t>(0xA0 + i);
  in.ReservedAt56.fill(0x56);
  in.ReservedAt80.fill(0xFF);
  return in;
}

// Three models, one with a name outside ASCII (one byte in Windows-1252).
SelectionFile SampleFile() {
  SelectionFile f;
  f.units = {1, 2, 1, 1};
  f.inputs = SampleInputs();
  // The first entry is "ALL", so four entries for three models fill records 6 to 9 of the file.
  f.models = {{1, "ALL"}, {1, "QV-100"}, {0, "QV-200Ü"}, {1, "QV-300"}};
  f.fanSpeedChecks = {1, 0, 1, 1};
  return f;
}

// Fails the running test with the encoder's reason when encoding is refused, and returns empty
// text so the test can go on to its own checks.
std::string Encode(const SelectionFile& f) {
  std::string reason;
  const auto bytes = EncodeSelectionFile(f, reason);
  EXPECT_TRUE(bytes) << reason;
  return bytes.value_or("");
}

TEST(SelectionInputsTest, FieldsLieAtTheirOffsetsLittleEndian) {
  const SelectionInputs in = SampleInputs();
  const std::string b = EncodeSelectionInputs(in);
  ASSERT_EQ(b.size(), kSelectionInputsSize);
  const struct {
    std::size_t offset;
    double value;
  } reals[] = {{0, 21.5},   {8, 45},     {16, 30},   {40, 12},     {48, 360},    {64, 80},    {72, 120},
               {96, 500},   {104, 300},  {112, -5.5}, {120, 18.25}, {128, -12.5}, {136, 85}};
  for (const auto& r : reals) {
    // Each double is checked through its IEEE bit pattern: byte offset + i must hold bits 8i to
    // 8i+7, lowest byte first.
    const auto bits = std::bit_cast<std::uint64_t>(r.value);
    for (std::size_t i = 0; i < 8; ++i)
      EXPECT_EQ(static_cast<unsigned char>(b[r.offset + i]), (bits >> (8 * i)) & 0xFF) << r.offset;
  }
  const struct {
    std::size_t offset;
    std::int16_t value;
  } ints[] = {{144, 1}, {146, 1}, {148, 0}, {150, 1}, {152, 230}, {154, 50}};
  for (const auto& i : ints) {
    // Two bytes per 16-bit field, low byte first; 230 must be stored as 230 then 0.
    EXPECT_EQ(static_cast<unsigned char>(b[i.offset]), i.value & 0xFF) << i.offset;
    EXPECT_EQ(static_cast<unsigned char>(b[i.offset + 1]), (i.value >> 8) & 0xFF) << i.offset;
  }
  EXPECT_EQ(static_cast<unsigned char>(b[24]), 0xA0);
  EXPECT_EQ(static_cast<unsigned char>(b[39]), 0xAF);
  EXPECT_EQ(b.substr(56, 8), std::string(8, '\x56'));
  EXPECT_EQ(b.substr(80, 16), std::string(16, '\xFF'));
  // Decoding gives back an equal record, reserved bytes included.
  EXPECT_EQ(DecodeSelectionInputs(b), in);
}

TEST(SelectionFileTest, RecordsOfThreeModels) {
  // Every record, whatever it holds, is this long, so three models make 10 records of 182 bytes,
  // 1820 in all.
  EXPECT_EQ(SelectionRecordLength(3), 182u);
  const std::string b = Encode(SampleFile());
  ASSERT_EQ(b.size(), 10u * 182);  // units 1-4, inputs 5, entries 6-9, fan-speed classes 10
  const std::size_t r = 182;
  for (std::size_t unit = 0; unit < 4; ++unit) {
    const std::int16_t expected[] = {1, 2, 1, 1};
    // Each units record is one 16-bit value at its start; the other 180 bytes must be zero.
    EXPECT_EQ(le::GetI16(b, unit * r), expected[unit]);
    EXPECT_EQ(b.substr(unit * r + 2, r - 2), std::string(r - 2, '\0')) << "filler of record " << unit + 1;
  }
  // The inputs record is record 5, at 4 × 182 = 728, laid out as EncodeSelectionInputs lays it
  // out.
  EXPECT_EQ(b.substr(4 * r, kSelectionInputsSize), EncodeSelectionInputs(SampleInputs()));
  // Entry 2: mark 0, 7 bytes of Windows-1252 ("Ü" is one byte), zeros after.
  const std::size_t entry2 = 7 * r;
  // An entry is a 16-bit mark, then a 16-bit name length, then the name; this entry sits at 7 ×
  // 182 = 1274.
  EXPECT_EQ(le::GetI16(b, entry2), 0);
  EXPECT_EQ(le::GetU16(b, entry2 + 2), 7);
  EXPECT_EQ(b.substr(entry2 + 4, 7), "QV-200\xDC");
  // Mark, length and name take 4 + 7 = 11 bytes; the remaining 171 must be zero.
  EXPECT_EQ(b.substr(entry2 + 11, r - 11), std::string(r - 11, '\0'));
  const std::size_t checks = 9 * r;
  // The fan-speed record holds four 16-bit values in a row; only the second is 0, as in {1, 0, 1,
  // 1}.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(le::GetI16(b, checks + 2 * i), i == 1 ? 0 : 1);
}

// Write, read, write: the same bytes, reserved bytes included.
TEST(SelectionFileTest, RoundTripIsByteIdentical) {
  test::TempDir dir;
  const std::string path = dir.File("plant.aer");
  ASSERT_TRUE(WriteSelectionFile(path, SampleFile()));
  const std::string first = dir.Read("plant.aer");
  SelectionFile read;
  // The model count given to the read must match the one written, or the size check refuses the
  // file.
  const SelectionFileResult result = ReadSelectionFile(path, 3, read);
  ASSERT_TRUE(result) << result.message;
  EXPECT_EQ(read.inputs, SampleInputs());
  // The one-byte form of "Ü" reads back as the same string the sample held.
  EXPECT_EQ(read.models[2].Name, "QV-200Ü");
  EXPECT_EQ(read.models[2].Mark, 0);
  // Writing what was read must give the first file's bytes, which holds only if the reserved bytes
  // are kept.
  ASSERT_TRUE(WriteSelectionFile(path, read));
  EXPECT_EQ(dir.Read("plant.aer"), first);
}

// Damaged files, each refused with its reason and without touching the
// content the caller holds.
TEST(SelectionFileTest, DamagedFilesAreRefused) {
  const std::string good = Encode(SampleFile());
  const std::size_t r = 182;
  // Replaces two bytes at an offset in the whole file.
  auto withI16 = [&](std::size_t at, std::int16_t v) {
    std::string b = good;
    std::string field;
    le::PutI16(field, v);
    b.replace(at, 2, field);
    return b;
  };
  // Replaces eight bytes at an offset inside the inputs record, so offsets match the layout test
  // above.
  auto withReal = [&](std::size_t offset, double v) {
    std::string b = good;
    std::string field;
    le::PutF64(field, v);
    b.replace(4 * r + offset, 8, field);
    return b;
  };
  // Reasons count entries and classes from 1: the mark at 6r is entry 1, the length at 8r + 2
  // belongs to entry 3 and claims 179 bytes (4 + 179 = 183 > 182), and the value at 9r + 4 is the
  // third class.
  const struct {
    const char* what;
    std::string bytes;
    std::size_t models;
    const char* reason;
  } cases[] = {
      {"short", good.substr(0, 1000), 3, "it holds 1000 bytes; a selection file for 3 models holds 1820"},
      {"cut inside the fan-speed classes", good.substr(0, 9 * r + 6), 3, "holds 1820"},
      {"longer", good + '\0', 3, "it holds 1821 bytes"},
      {"written for three models, read with four", good, 4, "a selection file for 4 models holds 2068"},
      {"written for three models, read with two", good, 2, "a selection file for 2 models holds 1584"},
      {"pressure unit 3", withI16(1 * r, 3), 3, "its pressure unit 3 is not a unit"},
      {"temperature unit -1", withI16(0, -1), 3, "its temperature unit -1 is not a unit"},
      {"NaN room temperature", withReal(0, std::nan("")), 3, "its Indoor_Temperature is not a finite number"},
      {"infinite outdoor humidity", withReal(136, std::numeric_limits<double>::infinity()), 3,
       "its Outdoor_Relative_humidity is not a finite number"},
      {"pre-heater option 2", withI16(4 * r + 146, 2), 3, "its optPreHeater is 2, not 0 or 1"},
      {"room conditions option 3", withI16(4 * r + 144, 3), 3, "its Option1 is 3, not 0 or 1"},
      {"mark 2", withI16(6 * r, 2), 3, "its model-list entry 1 is damaged"},
      {"name longer than its record", withI16(8 * r + 2, 179), 3, "its model-list entry 3 is damaged"},
      {"fan-speed class -1", withI16(9 * r + 4, -1), 3, "its fan-speed class 3 is -1, not 0 or 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string reason;
    // A refused decode gives no file and fills the reason, which must contain the case's text.
    EXPECT_FALSE(DecodeSelectionFile(c.bytes, c.models, reason));
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
}

// What a read accepts although a writer of ours never writes it: a last
// record cut after its item, a name that fills its record, a room-conditions
// option of 2 (read as 1) and huge finite numbers, which the screen brings
// into its fields' ranges.
TEST(SelectionFileTest, AcceptedVariants) {
  const std::string good = Encode(SampleFile());
  const std::size_t r = 182;
  std::string reason;

  // Cutting at 9r + 8 keeps all four classes (8 bytes) and drops only the zero filler, so it is
  // accepted, while 9r + 6 above loses the fourth class and is refused.
  auto cut = DecodeSelectionFile(good.substr(0, 9 * r + 8), 3, reason);
  ASSERT_TRUE(cut) << reason;
  EXPECT_EQ(cut->fanSpeedChecks, (FanSpeedChecks{1, 0, 1, 1}));

  SelectionFile full = SampleFile();
  // A 178-byte name fills its record exactly: 4 + 178 = 182.
  full.models[3].Name = std::string(r - 4, 'M');
  auto filled = DecodeSelectionFile(Encode(full), 3, reason);
  ASSERT_TRUE(filled) << reason;
  EXPECT_EQ(filled->models[3].Name, full.models[3].Name);

  SelectionFile odd = SampleFile();
  odd.inputs.Option1 = 2;
  odd.inputs.Indoor_Temperature = 1e308;
  odd.inputs.Number_of_persons = -1e308;
  auto read = DecodeSelectionFile(Encode(odd), 3, reason);
  ASSERT_TRUE(read) << reason;
  // A room-conditions option of 2 comes back as 1, while 3 is refused above.
  EXPECT_EQ(read->inputs.Option1, 1);
  // Huge finite numbers pass unchanged; only NaN and infinity are refused.
  EXPECT_EQ(read->inputs.Indoor_Temperature, 1e308);
  EXPECT_EQ(read->inputs.Number_of_persons, -1e308);
}

TEST(SelectionFileTest, WritesThatCannotBeDone) {
  test::TempDir dir;
  const std::string path = dir.File("plant.aer");
  // Old content is written first so that each failed write can be checked not to replace it.
  dir.Write("plant.aer", "old");

  SelectionFile tooLong = SampleFile();
  // 179 bytes plus mark and length make 183, one more than the record holds.
  tooLong.models[1].Name = std::string(182 - 3, 'M');
  SelectionFileResult result = WriteSelectionFile(path, tooLong);
  EXPECT_FALSE(result);
  EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
  EXPECT_NE(result.reason.find("is too long for its record"), std::string::npos) << result.reason;

  // The hook's return value is taken as an error number for that step, so ENOSPC at the Write step
  // fails the write, and the reason is the system text for that code.
  result = WriteSelectionFile(path, SampleFile(), [](WriteStep step) { return step == WriteStep::Write ? ENOSPC : 0; });
  EXPECT_FALSE(result);
  EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
  EXPECT_EQ(result.reason, std::generic_category().message(ENOSPC));
  EXPECT_EQ(dir.Read("plant.aer"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
            1);  // no temporary left

  SelectionFile empty = SampleFile();
  // Clearing the list removes even the "ALL" entry.
  empty.models.clear();
  EXPECT_FALSE(WriteSelectionFile(path, empty));
}

TEST(SelectionFileTest, ReadsThatFailLeaveTheContent) {
  test::TempDir dir;
  SelectionFile held = SampleFile();
  const SelectionFile before = held;
  const SelectionFileResult missing = ReadSelectionFile(dir.File("none.aer"), 3, held);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.message.find("none.aer"), std::string::npos);
  dir.Write("big.aer", std::string(5000, '\0'));
  const SelectionFileResult big = ReadSelectionFile(dir.File("big.aer"), 3, held);
  EXPECT_FALSE(big);
  // The reason gives the size actually found, 5000 against the 1820 three models need.
  EXPECT_NE(big.reason.find("5000 bytes"), std::string::npos) << big.reason;
  EXPECT_FALSE(ReadSelectionFile(dir.path().string(), 3, held));  // a folder
  // None of the three failed reads changed what the caller held.
  EXPECT_EQ(held.inputs, before.inputs);
  EXPECT_EQ(held.models.size(), before.models.size());
}

}  // namespace
}  // namespace vs

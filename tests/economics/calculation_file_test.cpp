// The calculation file byte for byte: the record layout, texts in a
// double-byte code page, the record lengths that follow the power-supply
// texts, and damaged files that are refused.
#include "economics/calculation_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/little_endian.h"
#include "support/temp_dir.h"

namespace vs::test {
namespace {

CalculationFile Sample() {
  CalculationFile f;
  f.units = {1, 2, 2, 1};
  f.heating = {20.5, -3.25, 40, 55, 10, 22, 5, 0.12, 2.25};
  f.cooling = {26, 33.5, 50, 65, 9, 21, 4, 0.15, 3.1};
  f.model = "AV-150";
  f.fanSpeed = "Ex. High";
  f.unitCount = 3;
  f.staticPressure = 87.5;
  f.bonus = Money::FromRaw(-123456789012345);  // beyond 32 bits, negative
  f.frequency = "50";
  f.voltage = "220";
  return f;
}

// The power supply of Sample(), as the screen's list would know it.
bool KnownSupply(const CalculationFile& f) { return f.frequency == "50" && f.voltage == "220"; }

std::string Encode(const CalculationFile& f, std::size_t r, const CodePage& cp = CodePage::System()) {
  std::string reason;
  std::optional<std::string> bytes = EncodeCalculationFile(f, r, reason, cp);
  EXPECT_TRUE(bytes) << reason;
  return bytes.value_or("");
}

TEST(CalculationFileTest, RecordLengthFollowsTheChosenPowerSupply) {
  EXPECT_EQ(CalcRecordLength("", ""), 148u);
  EXPECT_EQ(CalcRecordLength("50", "220"), 153u);
}

// Every item at the start of its record, little-endian, zeros after it; a
// model name in CP932 keeps its two-byte characters and comes back whole.
TEST(CalculationFileTest, BytesOfEachRecordAndRoundTripInCp932) {
  const CodePage cp932("CP932");
  const std::string kanji = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本: four bytes in CP932
  ASSERT_EQ(cp932.Encode(kanji).size(), 4u) << "CP932 conversion unavailable";
  CalculationFile f = Sample();
  f.model = "AV-" + kanji;
  const std::size_t r = 153;
  const std::string b = Encode(f, r, cp932);
  ASSERT_EQ(b.size(), 13 * r);
  auto at = [r](int record) { return static_cast<std::size_t>(record - 1) * r; };

  EXPECT_EQ(le::GetI16(b, at(1)), 1);
  EXPECT_EQ(le::GetI16(b, at(2)), 2);
  EXPECT_EQ(le::GetI16(b, at(3)), 2);
  EXPECT_EQ(le::GetI16(b, at(4)), 1);
  // A season: four doubles, three int16, two doubles, no gap.
  EXPECT_EQ(le::GetF64(b, at(5)), 20.5);
  EXPECT_EQ(le::GetF64(b, at(5) + 8), -3.25);
  EXPECT_EQ(le::GetI16(b, at(5) + 32), 10);
  EXPECT_EQ(le::GetI16(b, at(5) + 36), 5);
  EXPECT_EQ(le::GetF64(b, at(5) + 38), 0.12);
  EXPECT_EQ(le::GetF64(b, at(5) + 46), 2.25);
  EXPECT_EQ(le::GetF64(b, at(6) + 46), 3.1);
  EXPECT_EQ(le::GetU16(b, at(7)), 7);
  EXPECT_EQ(b.substr(at(7) + 2, 7), "AV-" + cp932.Encode(kanji));
  EXPECT_EQ(le::GetU16(b, at(8)), 8);
  EXPECT_EQ(b.substr(at(8) + 2, 8), "Ex. High");
  EXPECT_EQ(le::GetI16(b, at(9)), 3);
  EXPECT_EQ(le::GetF64(b, at(10)), 87.5);
  const std::string bonus = b.substr(at(11), 8);
  // -123456789012345 is 0xFFFF8FB779F22087, lowest byte first.
  EXPECT_EQ(bonus, std::string("\x87\x20\xF2\x79\xB7\x8F\xFF\xFF", 8));
  EXPECT_EQ(b.substr(at(12), 4), std::string("\x02\x00" "50", 4));
  EXPECT_EQ(b.substr(at(13), 5), std::string("\x03\x00" "220", 5));
  // Filler: zeros after each item.
  EXPECT_EQ(b.substr(at(1) + 2, r - 2), std::string(r - 2, '\0'));
  EXPECT_EQ(b.substr(at(5) + 54, r - 54), std::string(r - 54, '\0'));
  EXPECT_EQ(b.substr(at(13) + 5), std::string(r - 5, '\0'));

  std::string reason;
  const std::optional<CalculationFile> back = DecodeCalculationFile(b, r, reason, cp932);
  ASSERT_TRUE(back) << reason;
  EXPECT_EQ(*back, f);
  EXPECT_EQ(back->bonus.Raw(), -123456789012345);
}

// A file written with 148-byte records (straight from the launcher) and one
// with 153-byte records (after the selection chose "220" and "50") each
// open at their own length, and also when the other length is in force.
TEST(CalculationFileTest, FilesOf148And153ByteRecordsOpenAtEitherLength) {
  const CalculationFile f = Sample();
  for (std::size_t written : {148u, 153u}) {
    const std::string b = Encode(f, written);
    ASSERT_EQ(b.size(), 13 * written);
    for (std::size_t inForce : {148u, 153u}) {
      SCOPED_TRACE(std::to_string(written) + " read at " + std::to_string(inForce));
      std::string reason;
      std::size_t used = 0;
      const auto back = DecodeCalculationFileAnyLength(b, inForce, {}, reason, &used);
      ASSERT_TRUE(back) << reason;
      EXPECT_EQ(*back, f);
      EXPECT_EQ(used, written);
    }
  }
}

// The check (a known power supply) decides between lengths: a file with
// 153-byte records cut short after its last text still opens when 148 is in
// force, and nothing opens when the check refuses every reading.
TEST(CalculationFileTest, TheCheckDecidesBetweenLengths) {
  const std::string whole = Encode(Sample(), 153);
  const std::string cut = whole.substr(0, 12 * 153 + 5);  // stops after "220"
  std::string reason;
  std::size_t used = 0;
  const auto back = DecodeCalculationFileAnyLength(cut, 148, KnownSupply, reason, &used);
  ASSERT_TRUE(back) << reason;
  EXPECT_EQ(*back, Sample());
  EXPECT_EQ(used, 153u);
  EXPECT_FALSE(DecodeCalculationFileAnyLength(whole, 153, [](const CalculationFile&) { return false; }, reason));
  EXPECT_FALSE(reason.empty());
}

TEST(CalculationFileTest, DamagedFilesAreRefused) {
  const std::size_t r = 148;
  const std::string good = Encode(Sample(), r);
  auto withI16 = [&](std::size_t at, std::int16_t v) {
    std::string b = good;
    std::string x;
    le::PutI16(x, v);
    b.replace(at, 2, x);
    return b;
  };
  auto withF64 = [&](std::size_t at, double v) {
    std::string b = good;
    std::string x;
    le::PutF64(x, v);
    b.replace(at, 8, x);
    return b;
  };
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"twelve records", good.substr(0, 12 * r)},
      {"one byte too many", good + '\0'},
      {"temperature unit 7", withI16(0, 7)},
      {"airflow unit -1", withI16(2 * r, -1)},
      {"NaN indoor temperature", withF64(4 * r, std::nan(""))},
      {"infinite COP", withF64(5 * r + 46, std::numeric_limits<double>::infinity())},
      {"NaN static pressure", withF64(9 * r, std::nan(""))},
      {"model count past its record", withI16(6 * r, 147)},
      {"voltage count past the file", withI16(12 * r, 200)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reason;
    EXPECT_FALSE(DecodeCalculationFile(c.bytes, r, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(DecodeCalculationFileAnyLength(c.bytes, r, KnownSupply, reason));
  }
}

TEST(CalculationFileTest, TextsTooLongForTheirRecordAreNotWritten) {
  CalculationFile f = Sample();
  f.model = std::string(147, 'M');  // 2 + 147 > 148
  std::string reason;
  EXPECT_FALSE(EncodeCalculationFile(f, 148, reason));
  EXPECT_NE(reason.find("too long"), std::string::npos);
  f.model = std::string(146, 'M');
  EXPECT_TRUE(EncodeCalculationFile(f, 148, reason));
}

// Through the files: a failed read leaves the caller's content as it was;
// a failed write tells why.
TEST(CalculationFileTest, ReadAndWriteThroughFiles) {
  TempDir dir;
  const std::string path = dir.File("plant.cal");
  ASSERT_TRUE(WriteCalculationFile(path, Sample(), 153));
  CalculationFile read;
  ASSERT_TRUE(ReadCalculationFile(path, 148, {}, read));
  EXPECT_EQ(read, Sample());

  dir.Write("bad.cal", std::string(100, 'x'));
  CalculationFile kept = Sample();
  const CalculationFileResult bad = ReadCalculationFile(dir.File("bad.cal"), 148, {}, kept);
  EXPECT_FALSE(bad);
  EXPECT_NE(bad.message.find("bad.cal"), std::string::npos);
  EXPECT_EQ(kept, Sample());

  const CalculationFileResult failed = WriteCalculationFile(dir.File("missing/plant.cal"), Sample(), 148);
  EXPECT_FALSE(failed);
  EXPECT_FALSE(failed.reason.empty());
}

}  // namespace
}  // namespace vs::test

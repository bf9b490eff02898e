// "Price.pra": the record layout, matching by name, damaged files, refused
// records, the kept tail of a longer file and saves that fail.
#include "economics/price_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <filesystem>

#include "support/temp_dir.h"

namespace vs {
namespace {

// A record built byte by byte, independently of the code under test.
std::string Record(std::int16_t show, std::int16_t useS, std::int16_t useC, std::int16_t pctS, std::int16_t pctC,
                   std::string_view symbol, std::string_view name, double a, double s, double c, char filler = 0) {
  // The layout is five little-endian int16 fields at bytes 0–9, then the symbol's length at 10–11
  // and its bytes, then the name's length and bytes, then three little-endian IEEE doubles. The
  // fixed part is 38 bytes, which leaves 90 for symbol and name together.
  std::string r;
  auto i16 = [&](std::uint16_t v) {
    r += static_cast<char>(v & 0xFF);
    r += static_cast<char>(v >> 8);
  };
  auto f64 = [&](double d) {
    auto v = std::bit_cast<std::uint64_t>(d);
    for (int i = 0; i < 8; ++i) r += static_cast<char>(v >> (8 * i));
  };
  i16(static_cast<std::uint16_t>(show));
  i16(static_cast<std::uint16_t>(useS));
  i16(static_cast<std::uint16_t>(useC));
  i16(static_cast<std::uint16_t>(pctS));
  i16(static_cast<std::uint16_t>(pctC));
  i16(static_cast<std::uint16_t>(symbol.size()));
  r += symbol;
  i16(static_cast<std::uint16_t>(name.size()));
  r += name;
  f64(a);
  f64(s);
  f64(c);
  // resize pads a short record with the filler up to exactly 128 bytes and cuts anything longer.
  r.resize(128, filler);
  return r;
}

// This builds the first, settings record: show flag 1, third flag 1, percents 70 and 40, an empty
// name and zero prices.
std::string Settings(std::string_view symbol = "$") { return Record(1, 0, 1, 70, 40, symbol, "", 0, 0, 0); }
std::string ModelRecord(std::string_view name, double a, double s, double c) {
  return Record(0, 0, 0, 0, 0, "", name, a, s, c);
}

// "ALL" comes first, and SizePriceTable turns it into the unnamed settings entry 0, with one entry
// per model after it.
ModelList Models(std::initializer_list<const char*> names) {
  ModelList list{{0, "ALL"}};
  for (const char* n : names) list.push_back({0, n});
  return list;
}

// Each test gets its own temporary folder and a table of the settings entry plus three models.
class PriceListTest : public ::testing::Test {
 protected:
  std::string Path() const { return dir.File("Price.pra"); }
  test::TempDir dir;
  PriceTable table = SizePriceTable(Models({"AV-150", "AV-250", "AV-350"}));
};

// Every entry starts default-valued apart from its model name. An empty model list still yields
// the settings entry.
TEST_F(PriceListTest, SizedFromTheModelList) {
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].ModelName, "");
  EXPECT_EQ(table[1].ModelName, "AV-150");
  EXPECT_EQ(table[3].ModelName, "AV-350");
  PriceEntry zero;
  zero.ModelName = "AV-250";
  EXPECT_EQ(table[2], zero);
  EXPECT_EQ(SizePriceTable({}).size(), 1u);  // no catalogue: the settings entry only
}

// A save writes one 128-byte record per entry in table order, with the symbol as one byte in
// Windows-1252. It writes through a temporary file that is gone afterwards.
TEST_F(PriceListTest, SavesRecordsByteForByte) {
  table[0].ShowSensible = 1;
  table[0].UseDefaultConventional = 1;
  table[0].PercentSensible = 70;
  table[0].PercentConventional = 40;
  table[0].CurrencySymbol = "€";  // one byte, 0x80, in Windows-1252
  table[1].AerivoPrice = 1850.5;
  table[1].SensiblePrice = 0.1;
  table[1].ConventionalPrice = -3;
  table[3].AerivoPrice = 12345;
  ASSERT_TRUE(SavePriceFile(Path(), table).ok);
  std::string expected = Record(1, 0, 1, 70, 40, "\x80", "", 0, 0, 0) + ModelRecord("AV-150", 1850.5, 0.1, -3) +
                         ModelRecord("AV-250", 0, 0, 0) + ModelRecord("AV-350", 12345, 0, 0);
  EXPECT_EQ(dir.Read("Price.pra"), expected);
  EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
}

// Every field survives a load followed by a save, so the file comes back byte for byte.
TEST_F(PriceListTest, LoadThenSaveGivesTheSameBytes) {
  std::string file = Record(1, 1, 0, 55, 30, "kr", "", 0, 0, 0) + ModelRecord("AV-150", 1000, 700, 400) +
                     ModelRecord("AV-250", 2000.25, 1400, 800) + ModelRecord("AV-350", 3e9, 1e-7, 0);
  dir.Write("Price.pra", file);
  ASSERT_TRUE(LoadPriceFile(Path(), table).ok);
  EXPECT_EQ(table[0].CurrencySymbol, "kr");
  EXPECT_EQ(table[0].PercentSensible, 55);
  EXPECT_DOUBLE_EQ(table[2].AerivoPrice, 2000.25);
  ASSERT_TRUE(SavePriceFile(Path(), table).ok);
  EXPECT_EQ(dir.Read("Price.pra"), file);
}

TEST_F(PriceListTest, FillerIsNotKept) {
  // The filler carries nothing; a save writes zeros there.
  dir.Write("Price.pra", Record(1, 0, 0, 70, 40, "$", "", 0, 0, 0, '\xAA') +
                             Record(0, 0, 0, 0, 0, "", "AV-150", 10, 9, 8, '\x55'));
  // Only the settings entry and AV-150 are kept, to match the two records written.
  table.resize(2);
  ASSERT_TRUE(LoadPriceFile(Path(), table).ok);
  ASSERT_TRUE(SavePriceFile(Path(), table).ok);
  EXPECT_EQ(dir.Read("Price.pra"), Record(1, 0, 0, 70, 40, "$", "", 0, 0, 0) + ModelRecord("AV-150", 10, 9, 8));
}

// Records after the first match entries by exact, case-sensitive name. Unknown names such as
// "AV-OLD" and "av-150" are skipped, and an entry with no record keeps its value. Of two records
// with one name, the first is used.
TEST_F(PriceListTest, MatchesModelsByNameInAnyOrder) {
  table[2].AerivoPrice = 55;  // no record for AV-250: kept
  dir.Write("Price.pra", Settings() + ModelRecord("AV-350", 3, 2, 1) + ModelRecord("AV-OLD", 9, 9, 9) +
                             ModelRecord("av-150", 7, 7, 7) + ModelRecord("AV-150", 1, 0.5, 0.25) +
                             ModelRecord("AV-350", 30, 20, 10));
  ASSERT_TRUE(LoadPriceFile(Path(), table).ok);
  EXPECT_DOUBLE_EQ(table[1].AerivoPrice, 1);  // the case of a name matters
  EXPECT_DOUBLE_EQ(table[1].ConventionalPrice, 0.25);
  EXPECT_DOUBLE_EQ(table[2].AerivoPrice, 55);
  EXPECT_DOUBLE_EQ(table[3].AerivoPrice, 3);  // the first record of a name wins
  EXPECT_EQ(table[3].ModelName, "AV-350");
}

// The first record fills entry 0, prices and flags included, whatever name it carries. Entry 0's
// name stays empty.
TEST_F(PriceListTest, RecordOneAlwaysGoesToEntryZero) {
  dir.Write("Price.pra", Record(1, 1, 1, 20, 10, "\xA3", "AV-999", 5, 5, 5) + ModelRecord("AV-150", 1, 1, 1));
  ASSERT_TRUE(LoadPriceFile(Path(), table).ok);
  EXPECT_EQ(table[0].ModelName, "");
  EXPECT_EQ(table[0].ShowSensible, 1);
  EXPECT_EQ(table[0].PercentSensible, 20);
  EXPECT_DOUBLE_EQ(table[0].AerivoPrice, 5);
  EXPECT_EQ(table[0].CurrencySymbol, "\u00A3");  // byte 0xA3 decoded
}

// A missing file counts as success and leaves the table as it was.
TEST_F(PriceListTest, MissingFileChangesNothing) {
  table[0].CurrencySymbol = "$";
  table[1].AerivoPrice = 12;
  PriceTable before = table;
  PriceFileResult r = LoadPriceFile(dir.File("none.pra"), table);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(table, before);
}

// Lengths that would run past the 128 bytes make only that record be skipped, never the whole
// file. A short trailing record is ignored too. Sound model records still load even when the
// settings record is refused.
TEST_F(PriceListTest, DamagedFilesLoadWhatIsSound) {
  std::string settings = Settings("CHF");
  std::string good150 = ModelRecord("AV-150", 150, 15, 1.5);
  std::string good250 = ModelRecord("AV-250", 250, 25, 2.5);
  std::string longSymbol = ModelRecord("AV-250", 9, 9, 9);
  // Byte 10 is the symbol length. 12 + 120 already passes byte 128.
  longSymbol[10] = 120;  // L1 = 120: the name's length would lie past the record
  std::string longName = ModelRecord("AV-150", 9, 9, 9);
  // The symbol is empty, so the name length sits at bytes 12–13. 14 + 100 + 24 bytes of prices
  // exceeds 128.
  longName[12] = 100;  // L2 = 100: the prices would lie past the record
  std::string hugeLength = ModelRecord("AV-350", 9, 9, 9);
  // This is the largest value two length bytes can hold.
  hugeLength[10] = '\xFF';
  hugeLength[11] = '\xFF';
  std::string badSettings = Settings("$");
  // Setting the high byte to 1 makes the symbol length 256 + 1 = 257.
  badSettings[11] = 1;  // L1 = 257
  std::string fullSettings = Settings(std::string(90, 'S'));  // 38 + 90 = 128 bytes
  std::string overfullSettings = fullSettings;
  // 38 + 91 = 129, one byte over.
  overfullSettings[10] = 91;  // one byte past the record

  const struct {
    const char* name;
    std::string file;
    std::string symbol;
    double av150, av250, av350;
  } cases[] = {
      {"empty file", "", "", 0, 0, 0},
      {"partial first record", settings.substr(0, 100), "", 0, 0, 0},
      {"partial last record", settings + good150 + good250.substr(0, 127), "CHF", 150, 0, 0},
      {"bad lengths skipped", settings + longSymbol + longName + hugeLength + good250 + good150, "CHF", 150, 250, 0},
      {"bad settings record", badSettings + good150, "", 150, 0, 0},
      {"text only", std::string(300, 'x'), "", 0, 0, 0},
      {"texts filling the record", fullSettings + good150, std::string(90, 'S'), 150, 0, 0},
      {"texts one byte too long", overfullSettings + good150, "", 150, 0, 0},
  };
  for (const auto& c : cases) {
    PriceTable t = SizePriceTable(Models({"AV-150", "AV-250", "AV-350"}));
    dir.Write("Price.pra", c.file);
    EXPECT_TRUE(LoadPriceFile(Path(), t).ok) << c.name;
    EXPECT_EQ(t[0].CurrencySymbol, c.symbol) << c.name;
    EXPECT_DOUBLE_EQ(t[1].AerivoPrice, c.av150) << c.name;
    EXPECT_DOUBLE_EQ(t[2].AerivoPrice, c.av250) << c.name;
    EXPECT_DOUBLE_EQ(t[3].AerivoPrice, c.av350) << c.name;
  }
}

// The fixed 38 bytes plus the symbol and name must fit in 128. A save that fails this writes
// nothing, and its message names the entry and the field.
TEST_F(PriceListTest, SymbolThatDoesNotFitRefusesTheSave) {
  table[0].CurrencySymbol = std::string(90, 'S');  // 38 + 90 = 128: fits
  EXPECT_TRUE(SavePriceFile(Path(), table).ok);
  std::string fitting = dir.Read("Price.pra");
  EXPECT_EQ(fitting.size(), 4 * 128u);
  PriceTable back = SizePriceTable(Models({"AV-150", "AV-250", "AV-350"}));
  ASSERT_TRUE(LoadPriceFile(Path(), back).ok);
  EXPECT_EQ(back[0].CurrencySymbol, table[0].CurrencySymbol);

  table[0].CurrencySymbol = std::string(91, 'S');
  PriceFileResult r = SavePriceFile(Path(), table);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("entry 0"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("currency symbol"), std::string::npos) << r.message;
  EXPECT_EQ(dir.Read("Price.pra"), fitting);

  // A model's name counts too, and the message names the model.
  table[0].CurrencySymbol = std::string(60, 'S');
  // This entry's 38 + 31 + 60 = 129, so the save is refused because of entry 2 alone.
  table[2].ModelName = std::string(31, 'M');  // 38 + 31 = 69 alone, fine
  table[2].CurrencySymbol = std::string(60, 's');
  r = SavePriceFile(Path(), table);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("entry 2 (" + table[2].ModelName + ")"), std::string::npos) << r.message;
  EXPECT_EQ(dir.Read("Price.pra"), fitting);
  EXPECT_FALSE(std::filesystem::exists(Path() + ".tmp"));
}

// A save rewrites only the leading records, one per entry, and keeps the old file's bytes after
// them. That includes records of other models and a partial trailing record, so the length stays
// the same. 256 bytes is the settings record plus AV-250's.
TEST_F(PriceListTest, KeepsTheTailOfALongerFile) {
  std::string old = Settings() + ModelRecord("AV-150", 1, 1, 1) + ModelRecord("AV-250", 2, 2, 2) +
                    ModelRecord("AV-350", 3, 3, 3) + ModelRecord("AV-OLD", 4, 4, 4) +
                    ModelRecord("AV-GONE", 5, 5, 5) + std::string("partial");
  dir.Write("Price.pra", old);
  PriceTable shorter = SizePriceTable(Models({"AV-250"}));
  ASSERT_TRUE(LoadPriceFile(Path(), shorter).ok);
  shorter[1].AerivoPrice = 22;
  ASSERT_TRUE(SavePriceFile(Path(), shorter).ok);
  std::string now = dir.Read("Price.pra");
  ASSERT_EQ(now.size(), old.size());
  EXPECT_EQ(now.substr(0, 256), Settings() + ModelRecord("AV-250", 22, 2, 2));
  EXPECT_EQ(now.substr(256), old.substr(256));

  // The old records are still found for names not matched earlier.
  PriceTable again = SizePriceTable(Models({"AV-250", "AV-OLD", "AV-350"}));
  ASSERT_TRUE(LoadPriceFile(Path(), again).ok);
  EXPECT_DOUBLE_EQ(again[1].AerivoPrice, 22);
  EXPECT_DOUBLE_EQ(again[2].AerivoPrice, 4);
  EXPECT_DOUBLE_EQ(again[3].AerivoPrice, 3);
}

TEST_F(PriceListTest, FailedSaveLeavesTheOldFile) {
  std::string old = Settings() + ModelRecord("AV-150", 1, 1, 1);
  dir.Write("Price.pra", old);
  // No temporary file can be made in a folder without write permission.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  table[1].AerivoPrice = 99;
  PriceFileResult r = SavePriceFile(Path(), table);
  // Write permission comes back before the checks, so the temporary folder can still be removed if
  // an expectation fails.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("Price.pra"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("read-only"), std::string::npos) << r.message;
  EXPECT_EQ(dir.Read("Price.pra"), old);
}

TEST_F(PriceListTest, SaveNeverTouchesAnotherFileBesideIt) {
  // The old fixed "Price.pra.tmp" was overwritten and renamed away.
  dir.Write("Price.pra.tmp", "someone else's");
  ASSERT_TRUE(SavePriceFile(Path(), table).ok);
  EXPECT_EQ(dir.Read("Price.pra.tmp"), "someone else's");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// Symbolic link loops, devices and FIFOs get a load error with the reason, and the table is left
// unchanged.
TEST_F(PriceListTest, WhatIsNotARegularFileIsReportedNotReadAsNoPrices) {
  namespace fs = std::filesystem;
  dir.Write("Price.pra", Settings() + ModelRecord("AV-150", 1, 1, 1));
  fs::create_directory(dir.path() / "loop");
  fs::create_symlink("Price.pra", dir.path() / "loop" / "Price.pra");  // a link loop once meant zero prices
  fs::create_directory(dir.path() / "zero");
  fs::create_symlink("/dev/zero", dir.path() / "zero" / "Price.pra");  // once read without end
  fs::create_directory(dir.path() / "fifo");
  // The FIFO is created with owner read and write, 0600.
  ASSERT_EQ(::mkfifo((dir.path() / "fifo" / "Price.pra").c_str(), 0600), 0);  // once blocked
  const struct {
    const char* folder;
    const char* reason;
  } cases[] = {{"loop", "its symbolic links form a loop"},
               {"zero", "it is a device, not a file"},
               {"fifo", "it is a pipe, not a file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string path = (dir.path() / c.folder / "Price.pra").string();
    PriceTable before = table;
    PriceFileResult r = LoadPriceFile(path, table);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "The price list \"" + path + "\" could not be read: " + c.reason + ".");
    EXPECT_EQ(table, before);
    // Saving needs the old records' tail, so it is refused too, and the
    // FIFO or device stays what it is.
    EXPECT_FALSE(SavePriceFile(path, table).ok);
  }
  // After the refused save, the path is still a FIFO.
  EXPECT_TRUE(fs::is_fifo(dir.path() / "fifo" / "Price.pra"));
}

TEST_F(PriceListTest, SaveIntoAMissingFolderFails) {
  // A folder that does not exist makes the save fail with a non-empty message.
  PriceFileResult r = SavePriceFile(dir.File("no/such/folder/Price.pra"), table);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.message.empty());
}

TEST_F(PriceListTest, UnreadableFileIsReported) {
  // A folder in the file's place cannot be read as a price list.
  std::filesystem::create_directory(Path());
  PriceTable before = table;
  // The load reports a folder at the path as unreadable and leaves the table untouched.
  PriceFileResult r = LoadPriceFile(Path(), table);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("could not be read"), std::string::npos) << r.message;
  EXPECT_EQ(table, before);
}

}  // namespace
}  // namespace vs

// Tests of the catalogue loader: record counting, field columns, the derived
// lists, and the messages for missing and garbled files.
#include "core/catalogue.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace vs {
namespace {

// Header() and Format() each give 366 columns plus CR LF, and the expected byte counts below (1104
// for three headers, 1469 for 3 * kRecord + 365) fix this stride at 368.
constexpr std::size_t kRecord = kCatalogueRecordSize;

// One row as its texts; Format() lays them into the fixed columns.
struct Row {
  // Every default is a text the loader accepts, so a default Row parses and a test can change one
  // field at a time.
  std::string model = "AV-150";
  std::string voltage = "230";
  std::string frequency = "50";
  std::string speed = "0";
  // TempEffHeat, TempEffCool, EnthEffHeat, EnthEffCool (a3..a0 each), then c4..c0.
  std::vector<std::string> coefficients = std::vector<std::string>(21, "0");
  std::string sound = "30";
  std::string threshold = "60";
  std::string reserved = "0";
  std::string maxPressure = "0";
  std::string type = "0";
};

// Writes `text` left-aligned into the 1-based columns [first, first + width).
void Put(std::string& record, std::size_t first, std::size_t width, const std::string& text) {
  // Cutting to the width and padding with spaces keeps an over-long value out of the next column
  // and leaves an empty one blank.
  std::string field = text.substr(0, width);
  field.resize(width, ' ');
  // The replacement is exactly width characters, so the record keeps its length; first is 1-based
  // to match the column numbers in the loader's messages.
  record.replace(first - 1, width, field);
}

std::string Format(const Row& r, bool lineEnd = true) {
  std::string rec(366, ' ');
  Put(rec, 1, 15, r.model);
  Put(rec, 16, 7, r.voltage);
  Put(rec, 23, 7, r.frequency);
  Put(rec, 30, 4, r.speed);
  // Coefficient i starts at column 34 + 13 * i; the last, i = 20, fills columns 294 to 306, the
  // AirVolumeCurve c0 columns named in the garbled-file messages.
  for (std::size_t i = 0; i < 21; ++i) Put(rec, 34 + 13 * i, 13, r.coefficients[i]);
  Put(rec, 307, 12, r.sound);
  Put(rec, 319, 16, r.threshold);
  Put(rec, 335, 16, r.reserved);
  Put(rec, 351, 10, r.maxPressure);
  Put(rec, 361, 6, r.type);
  // Dropping CR LF lets a file end on a bare 366-byte record, which the loader must still count as
  // a whole row.
  return lineEnd ? rec + "\r\n" : rec;
}

std::string Header(int n) {
  std::string h = "Header line " + std::to_string(n);
  // Headers are padded to the row width so that every row after them starts on a kRecord boundary.
  h.resize(366, ' ');
  return h + "\r\n";
}

// Three header records, then the rows; the last one optionally without line end.
std::string Catalogue(const std::vector<Row>& rows, bool lastLineEnd = true) {
  std::string bytes = Header(1) + Header(2) + Header(3);
  // Only the final row may lose its line end; every earlier one keeps it, so the stride stays
  // kRecord.
  for (std::size_t i = 0; i < rows.size(); ++i)
    bytes += Format(rows[i], lastLineEnd || i + 1 < rows.size());
  return bytes;
}

Row Named(std::string model) {
  Row r;
  r.model = std::move(model);
  return r;
}

ProductCatalogue MustParse(std::string_view bytes) {
  CatalogueError error;
  auto parsed = ParseCatalogue(bytes, error);
  // EXPECT rather than ASSERT lets the test go on with an empty catalogue, so its later size
  // checks fail with the parser's message already shown.
  EXPECT_TRUE(parsed) << error.message;
  return parsed ? parsed->rows : ProductCatalogue{};
}

// A trailing CR LF or a 0x1A byte must add no row, and a missing final line end must drop none;
// the last model name shows row order is kept.
TEST(Catalogue, RowCountFollowsTheFileLength) {
  const struct {
    const char* what;
    std::size_t rows;
    bool lastLineEnd;
    std::string trailer;
  } cases[] = {
      {"four records give one row", 1, true, ""},
      {"one row without its line end", 1, false, ""},
      {"last row without its line end", 5, false, ""},
      {"an extra empty line after the last record", 3, true, "\r\n"},
      {"an end-of-file mark", 2, true, "\x1A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Row> rows;
    for (std::size_t i = 0; i < c.rows; ++i) rows.push_back(Named("M" + std::to_string(i)));
    auto parsed = MustParse(Catalogue(rows, c.lastLineEnd) + c.trailer);
    ASSERT_EQ(parsed.size(), c.rows);
    EXPECT_EQ(parsed.back().ModelName, "M" + std::to_string(c.rows - 1));
  }
}

// Fields are padded inside their columns to show that texts and numbers are trimmed. Coefficient i
// holds i + 1.25, so i = 9 gives EnthEffHeat[1] = 10.25, showing each group of four lands in the
// array in file order.
TEST(Catalogue, FieldsComeFromTheirColumns) {
  Row r;
  r.model = "  AV-1300 ";
  r.voltage = "  220";
  r.frequency = " 60 ";
  r.speed = " 12 ";
  for (std::size_t i = 0; i < 21; ++i) r.coefficients[i] = std::to_string(i + 1) + ".25";
  r.coefficients[0] = "-1.234567e-08";
  r.coefficients[20] = " 1.3E+03";
  r.sound = " 34.5 ";
  r.threshold = "     520.5";
  r.reserved = "7";
  r.maxPressure = "275";
  r.type = "1";
  auto rows = MustParse(Catalogue({r}));
  ASSERT_EQ(rows.size(), 1u);
  const ModelRecord& m = rows[0];
  // A freshly loaded row is not yet a candidate.
  EXPECT_FALSE(m.Candidate);
  EXPECT_EQ(m.ModelName, "AV-1300");
  EXPECT_EQ(m.Voltage, 220);
  EXPECT_EQ(m.Frequency, "60");
  EXPECT_EQ(m.FanSpeedCode, "12");
  EXPECT_EQ(m.FanSpeedName, "Speed 3");
  EXPECT_DOUBLE_EQ(m.TempEffHeat[0], -1.234567e-08);
  EXPECT_DOUBLE_EQ(m.TempEffHeat[3], 4.25);
  EXPECT_DOUBLE_EQ(m.TempEffCool[0], 5.25);
  EXPECT_DOUBLE_EQ(m.EnthEffHeat[1], 10.25);
  EXPECT_DOUBLE_EQ(m.EnthEffCool[3], 16.25);
  EXPECT_DOUBLE_EQ(m.AirVolumeCurve[0], 17.25);
  EXPECT_DOUBLE_EQ(m.AirVolumeCurve[3], 20.25);
  // The last coefficient, " 1.3E+03", shows that a capital E exponent and a leading space are
  // read, giving 1300.
  EXPECT_DOUBLE_EQ(m.AirVolumeCurve[4], 1300);
  // SoundLevel stays text, only trimmed, while the threshold beside it is parsed to a number.
  EXPECT_EQ(m.SoundLevel, "34.5");
  EXPECT_DOUBLE_EQ(m.AirVolumeThreshold, 520.5);
  EXPECT_DOUBLE_EQ(m.ReservedNumber, 7);
  EXPECT_DOUBLE_EQ(m.MaxStaticPressure, 275);
  EXPECT_EQ(m.TypeCode, "1");
}

TEST(Catalogue, VoltageRoundsHalvesToEven) {
  const struct {
    const char* text;
    std::int32_t volts;
  } cases[] = {{"230", 230}, {" 229.5", 230}, {"230.5", 230}, {"231.5", 232}, {"-12.5", -12}};
  for (const auto& c : cases) {
    Row r;
    r.voltage = c.text;
    auto rows = MustParse(Catalogue({r}));
    ASSERT_EQ(rows.size(), 1u) << c.text;
    EXPECT_EQ(rows[0].Voltage, c.volts) << c.text;
  }
}

// Spaces around the column are trimmed. A column that is not a number, such as "*" or "ab", leaves
// code and caption empty; a number outside the caption table keeps its code with an empty caption.
TEST(Catalogue, FanSpeedCodeAndName) {
  const struct {
    const char* column;
    const char* code;
    const char* name;
  } cases[] = {
      {" 12 ", "12", "Speed 3"}, {"4", "4", ""},  {"*", "", ""},         {"ab", "", ""},
      {"", "", ""},              {"0", "0", "Ex. High"}, {"3", "3", "Ex. Low"}, {"14", "14", "Speed 5"},
  };
  for (const auto& c : cases) {
    Row r;
    r.speed = c.column;
    auto rows = MustParse(Catalogue({r}));
    ASSERT_EQ(rows.size(), 1u) << c.column;
    EXPECT_EQ(rows[0].FanSpeedCode, c.code) << c.column;
    EXPECT_EQ(rows[0].FanSpeedName, c.name) << c.column;
  }
}

// Captions exist only for 0 to 3 and 10 to 14. The code is trimmed but not normalised, so "01"
// gets no caption although it reads as 1.
TEST(Catalogue, FanSpeedCaptionTable) {
  const struct {
    const char* code;
    const char* caption;
  } cases[] = {{"0", "Ex. High"}, {"1", "High"},     {"2", "Low"},      {"3", "Ex. Low"},
               {"10", "Speed 1"}, {"11", "Speed 2"}, {"12", "Speed 3"}, {"13", "Speed 4"},
               {"14", "Speed 5"}, {" 1 ", "High"},   {"4", ""},         {"15", ""},
               {"01", ""},        {"", ""},          {"*", ""}};
  for (const auto& c : cases) EXPECT_EQ(FanSpeedCaption(c.code), c.caption) << '"' << c.code << '"';
}

// Supplies follow the order in which pairs first appear. The "230.0" row joins the first 230 V 50
// Hz entry instead of adding one, and rows whose frequency is "*" or empty add no supply while
// keeping their own frequency text.
TEST(Catalogue, PowerSuppliesAreDistinctAndSkipAnyFrequency) {
  auto row = [](std::string v, std::string f) {
    Row r;
    r.voltage = std::move(v);
    r.frequency = std::move(f);
    return r;
  };
  CatalogueError error;
  auto parsed = ParseCatalogue(
      Catalogue({row("230", "50"), row("230", "*"), row("230.0", "50"), row("220", "60"),
                 row("230", ""), row("220", "50"), row("220", "60")}),
      error);
  ASSERT_TRUE(parsed) << error.message;
  ASSERT_EQ(parsed->supplies.size(), 3u);
  EXPECT_EQ(parsed->supplies[0].Label, "230V 50Hz");
  EXPECT_EQ(parsed->supplies[0].Voltage, "230");
  EXPECT_EQ(parsed->supplies[0].Frequency, "50");
  EXPECT_EQ(parsed->supplies[1].Label, "220V 60Hz");
  EXPECT_EQ(parsed->supplies[2].Label, "220V 50Hz");
  EXPECT_EQ(parsed->rows[1].Frequency, "*");
}

// The list always opens with "ALL". A name repeated in adjacent rows appears once, but its later
// return gets a new entry, so the list follows row order rather than forming a set. An empty
// catalogue still yields the ALL entry alone.
TEST(Catalogue, ModelNameListMergesOnlyConsecutiveRepeats) {
  auto rows = MustParse(Catalogue({Named("A"), Named("A"), Named("B"), Named("A")}));
  ModelList list = BuildModelNameList(rows);
  std::vector<std::string> names;
  for (const auto& e : list) {
    names.push_back(e.Name);
    EXPECT_EQ(e.Mark, 0);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"ALL", "A", "B", "A"}));
  EXPECT_EQ(BuildModelNameList({}).size(), 1u);
}

// A good three-row file with `text` written into the columns [first, first + width) of record 7.
std::string GarbleRecord7(std::size_t first, std::size_t width, const std::string& text) {
  std::string bytes = Catalogue({Row{}, Row{}, Row{}, Row{}});
  std::string field = text;
  field.resize(width, ' ');
  // Records 1 to 6 each take kRecord bytes, so this offset is column first of record 7, the last
  // of the four rows built above.
  bytes.replace(6 * kRecord + first - 1, width, field);
  return bytes;
}

// Record numbers count the three headers, so the first row is record 4. The minimum of 1470 bytes
// is four records less the final CR LF. Any trailing fragment, however small, is reported as cut
// short with its own length. For the last case, (kCatalogueMaxRows + 4) records of spaces make
// 32768 rows, and the count is reported rather than the blank fields.
TEST(Catalogue, GarbledFilesAreRefusedWithTheRecordAndField) {
  const std::string good = Catalogue({Row{}, Row{}});
  const struct {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"empty file", "", "\"Model.pra\" is shorter than four records (0 bytes; the headers and one row need 1470)"},
      {"headers only", Header(1) + Header(2) + Header(3),
       "\"Model.pra\" is shorter than four records (1104 bytes; the headers and one row need 1470)"},
      {"first row cut short", good.substr(0, 3 * kRecord + 365),
       "\"Model.pra\" is shorter than four records (1469 bytes; the headers and one row need 1470)"},
      {"last row cut at half a record", good + std::string(184, 'x'),
       "\"Model.pra\" record 6 is cut short: 184 of 366 bytes"},
      {"last row cut to 300 bytes", good + std::string(300, 'x'),
       "\"Model.pra\" record 6 is cut short: 300 of 366 bytes"},
      {"a fragment shorter than half a record", good + "AV-150    230",
       "\"Model.pra\" record 6 is cut short: 13 of 366 bytes"},
      {"threshold not a number", GarbleRecord7(319, 16, "12x"),
       "\"Model.pra\" record 7: field AirVolumeThreshold (columns 319-334) is not a number: \"12x\""},
      {"empty voltage", GarbleRecord7(16, 7, ""),
       "\"Model.pra\" record 7: field Voltage (columns 16-22) is empty"},
      {"voltage with its unit", GarbleRecord7(16, 7, "230V"),
       "\"Model.pra\" record 7: field Voltage (columns 16-22) is not a number: \"230V\""},
      {"voltage beyond 32 bits", GarbleRecord7(16, 7, "9e9"),
       "\"Model.pra\" record 7: field Voltage (columns 16-22) is out of range: \"9e9\""},
      {"first coefficient empty", GarbleRecord7(34, 13, ""),
       "\"Model.pra\" record 7: field TempEffHeat a3 (columns 34-46) is empty"},
      {"decimal comma", GarbleRecord7(216, 13, "1,5"),
       "\"Model.pra\" record 7: field EnthEffCool a1 (columns 216-228) is not a number: \"1,5\""},
      {"curve constant", GarbleRecord7(294, 13, "abc"),
       "\"Model.pra\" record 7: field AirVolumeCurve c0 (columns 294-306) is not a number: \"abc\""},
      {"reserved number empty", GarbleRecord7(335, 16, ""),
       "\"Model.pra\" record 7: field ReservedNumber (columns 335-350) is empty"},
      {"pressure limit", GarbleRecord7(351, 10, "--1"),
       "\"Model.pra\" record 7: field MaxStaticPressure (columns 351-360) is not a number: \"--1\""},
      {"too many rows", std::string((kCatalogueMaxRows + 4) * kRecord, ' '),
       "\"Model.pra\" holds 32768 rows; at most 32767 can be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CatalogueError error;
    EXPECT_FALSE(ParseCatalogue(c.bytes, error));
    EXPECT_EQ(error.message, c.message);
  }
}

// Exactly kCatalogueMaxRows rows must load, so the limit is inclusive; reserve avoids regrowing a
// string of about 12 MB while rows are appended.
TEST(Catalogue, TheLargestCatalogueLoads) {
  std::string bytes = Header(1) + Header(2) + Header(3);
  const std::string row = Format(Row{});
  bytes.reserve(bytes.size() + kCatalogueMaxRows * kRecord);
  for (std::size_t i = 0; i < kCatalogueMaxRows; ++i) bytes += row;
  auto rows = MustParse(bytes);
  EXPECT_EQ(rows.size(), kCatalogueMaxRows);
}

// Rows and supplies are prefilled to show that a failed load empties them; the prompt has no title
// and only an OK button.
TEST(LoadCatalogue, MissingFileSaysSearchFileIsNotFound) {
  test::TempDir dir;
  test::ScriptedPrompt prompt;
  ProductCatalogue rows{ModelRecord{}};
  PowerSupplyList supplies{{"230", "50", "230V 50Hz"}};
  EXPECT_FALSE(LoadCatalogue(dir.File("Model.pra"), rows, supplies, prompt));
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].text, "Search file is not found");
  EXPECT_EQ(prompt.shown[0].title, "");
  EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
  EXPECT_TRUE(rows.empty());
  EXPECT_TRUE(supplies.empty());
}

// The parser's message is shown unchanged under a critical icon, and no row is kept, not even
// those before the bad record.
TEST(LoadCatalogue, GarbledFileShowsWhatIsWrongAndLoadsNothing) {
  test::TempDir dir;
  dir.Write("Model.pra", GarbleRecord7(319, 16, "12x"));
  test::ScriptedPrompt prompt;
  ProductCatalogue rows{ModelRecord{}};
  PowerSupplyList supplies{{"230", "50", "230V 50Hz"}};
  EXPECT_FALSE(LoadCatalogue(dir.File("Model.pra"), rows, supplies, prompt));
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].text,
            "\"Model.pra\" record 7: field AirVolumeThreshold (columns 319-334) is not a number: \"12x\"");
  EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Critical);
  EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
  EXPECT_TRUE(rows.empty());
  EXPECT_TRUE(supplies.empty());
}

// A good file raises no prompt. The final row has no line end and still loads, and its 60 Hz
// frequency makes a second 230 V supply.
TEST(LoadCatalogue, GoodFileLoadsSilently) {
  test::TempDir dir;
  Row a = Named("A"), b = Named("B");
  b.frequency = "60";
  dir.Write("Model.pra", Catalogue({a, b}, false));
  test::ScriptedPrompt prompt;
  ProductCatalogue rows;
  PowerSupplyList supplies;
  EXPECT_TRUE(LoadCatalogue(dir.File("Model.pra"), rows, supplies, prompt));
  EXPECT_TRUE(prompt.shown.empty());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].ModelName, "B");
  ASSERT_EQ(supplies.size(), 2u);
  EXPECT_EQ(supplies[1].Label, "230V 60Hz");
}

// Each path names something other than a regular file (a directory, a link to an endless device, a
// FIFO, a link to itself), and each must be refused with a message naming its kind.
TEST(LoadCatalogue, WhatIsNotARegularFileIsRefusedWithoutBeingRead) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder");
  std::filesystem::create_directory(dir.path() / "folder" / "Model.pra");
  std::filesystem::create_directory(dir.path() / "zero");
  std::filesystem::create_symlink("/dev/zero", dir.path() / "zero" / "Model.pra");
  std::filesystem::create_directory(dir.path() / "fifo");
  ASSERT_EQ(::mkfifo(dir.File("fifo/Model.pra").c_str(), 0600), 0);  // nobody writes: a read would block
  std::filesystem::create_directory(dir.path() / "loop");
  // The link points at its own name in the same folder, so resolving it never ends.
  std::filesystem::create_symlink("Model.pra", dir.path() / "loop" / "Model.pra");
  const struct {
    const char* folder;
    const char* message;
  } cases[] = {
      {"folder", "\"Model.pra\" cannot be read: it is a folder"},
      {"zero", "\"Model.pra\" cannot be read: it is a device, not a file"},
      {"fifo", "\"Model.pra\" cannot be read: it is a pipe, not a file"},
      {"loop", "\"Model.pra\" cannot be read: its symbolic links form a loop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    test::ScriptedPrompt prompt;
    ProductCatalogue rows;
    PowerSupplyList supplies;
    EXPECT_FALSE(LoadCatalogue((dir.path() / c.folder / "Model.pra").string(), rows, supplies, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, c.message);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Critical);
  }
}

TEST(LoadCatalogue, LengthIsCheckedAgainstTheRowLimitBeforeReading) {
  test::TempDir dir;
  // A sparse file of 1 GiB: read whole it took half a minute and 2 GB.
  dir.Write("Model.pra", "");
  // resize_file makes the empty file 1 GiB long without writing data.
  std::filesystem::resize_file(dir.File("Model.pra"), std::uint64_t{1} << 30);
  test::ScriptedPrompt prompt;
  ProductCatalogue rows;
  PowerSupplyList supplies;
  EXPECT_FALSE(LoadCatalogue(dir.File("Model.pra"), rows, supplies, prompt));
  // 1 GiB is 2917776 whole 368-byte records plus 256 bytes; 2917774 is that count with the partial
  // record added and the three headers taken off.
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"\"Model.pra\" holds 2917774 rows; at most 32767 can be read"});

  // Either side of the limit the loader says what the parser says of the same bytes.
  const std::size_t limit = (kCatalogueMaxRows + 3) * kRecord + kRecord / 2;
  // limit is the three headers, kCatalogueMaxRows full records and half a record more. At that
  // size and one byte past it, the loader's message must equal whatever the parser says.
  for (std::size_t size : {limit, limit + 1}) {
    SCOPED_TRACE(size);
    const std::string bytes(size, ' ');
    dir.Write("Model.pra", bytes);
    CatalogueError parsed;
    ASSERT_FALSE(ParseCatalogue(bytes, parsed));
    test::ScriptedPrompt again;
    EXPECT_FALSE(LoadCatalogue(dir.File("Model.pra"), rows, supplies, again));
    EXPECT_EQ(again.Texts(), std::vector<std::string>{parsed.message});
  }
}

// Switches the C library to a locale whose decimal separator is a comma, as
// the GUI does in a German session; builds one with localedef when none is
// installed. Restores the previous locale when it goes.
class CommaLocale {
 public:
  // saved_ copies the name because the string setlocale returns may be overwritten by the next
  // call.
  CommaLocale() {
    saved_ = std::setlocale(LC_ALL, nullptr);
    // A locale name being accepted does not prove its separator, so Check tests the decimal point
    // itself.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
      if (std::setlocale(LC_ALL, name)) {
        Check();
        return;
      }
    // When no such locale is installed, localedef builds de_DE in the temporary folder and LOCPATH
    // points the C library there. Any failure leaves active_ false, and the test then skips.
    std::string cmd = "localedef -i de_DE -f UTF-8 \"" + dir_.File("de_DE.UTF-8") + "\" >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return;
    setenv("LOCPATH", dir_.path().c_str(), 1);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) Check();
  }
  // dir_ still exists here, because members are destroyed only after the destructor body runs.
  ~CommaLocale() {
    std::setlocale(LC_ALL, saved_.c_str());
    unsetenv("LOCPATH");
  }
  bool active() const { return active_; }

 private:
  // Only the first character of the decimal point is compared.
  void Check() { active_ = std::localeconv()->decimal_point[0] == ','; }
  test::TempDir dir_;
  std::string saved_;
  bool active_ = false;
};

// The bytes are built before the locale switch, so only parsing runs under the comma locale. Every
// number in the row uses a dot.
TEST(Catalogue, NumbersDoNotDependOnTheUsersDecimalSeparator) {
  Row r;
  r.voltage = "229.5";
  r.coefficients[3] = "78.25";
  r.coefficients[20] = "1.5e3";
  r.threshold = "512.75";
  const std::string bytes = Catalogue({r});
  CommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma could be set";
  auto rows = MustParse(bytes);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Voltage, 230);
  EXPECT_DOUBLE_EQ(rows[0].TempEffHeat[3], 78.25);
  EXPECT_DOUBLE_EQ(rows[0].AirVolumeCurve[4], 1500);
  EXPECT_DOUBLE_EQ(rows[0].AirVolumeThreshold, 512.75);
  CatalogueError error;
  EXPECT_FALSE(ParseCatalogue(GarbleRecord7(319, 16, "512,75"), error)) << "a comma is never a decimal point here";
}

}  // namespace
}  // namespace vs

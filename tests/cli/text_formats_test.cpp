// The CSV reader and writer, the JSON printing and the option reading of ventsizer-cli.
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "cli/cli_error.h"
#include "cli/command_line.h"
#include "cli/csv.h"
#include "cli/json_text.h"
#include "cli/option_values.h"
#include "core/numbers.h"
#include "cli/calc_command.h"
#include "cli/schedule_command.h"
#include "cli/select_command.h"
#include "cli_test_support.h"
#include "selection/selection_state.h"

namespace vs::cli {
namespace {

// A record may end in "\r\n" or "\n", and a doubled quote inside a quoted field reads back as one
// quote.
TEST(Csv, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
  auto r = ParseCsv("room,persons\r\n\"Office, 2nd floor\",12\n\"He said \"\"hi\"\"\",3\n\"two\nlines\",4\n");
  ASSERT_TRUE(r.errors.empty());
  ASSERT_EQ(r.records.size(), 4u);
  EXPECT_EQ(r.records[0].fields, (std::vector<std::string>{"room", "persons"}));
  EXPECT_EQ(r.records[1].fields, (std::vector<std::string>{"Office, 2nd floor", "12"}));
  EXPECT_EQ(r.records[2].fields, (std::vector<std::string>{"He said \"hi\"", "3"}));
  EXPECT_EQ(r.records[3].fields, (std::vector<std::string>{"two\nlines", "4"}));
  // A record is numbered by the line it starts on, line breaks inside quotes counted.
  EXPECT_EQ(r.records[3].line, 4u);
}

TEST(Csv, EmptyFieldsBlankLinesAndAMissingLastLineEnd) {
  auto r = ParseCsv("\xEF\xBB\xBF" "a,,c\n\n,\nx");
  ASSERT_TRUE(r.errors.empty());
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(r.records[0].fields, (std::vector<std::string>{"a", "", "c"}));
  EXPECT_EQ(r.records[1].fields, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(r.records[1].line, 3u);
  EXPECT_EQ(r.records[2].fields, (std::vector<std::string>{"x"}));
}

TEST(Csv, BrokenQuotesAreReportedWithTheirLineAndReadingGoesOn) {
  auto r = ParseCsv("a,b\n\"x\"y,2\n3,4\n\"open,5\n6,7\n");
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_EQ(r.errors[0].first, 2u);
  EXPECT_EQ(r.errors[0].second, "text follows a closing quote");
  EXPECT_EQ(r.errors[1].first, 4u);
  EXPECT_EQ(r.errors[1].second, "a quoted field is not closed");
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.records[1].fields, (std::vector<std::string>{"3", "4"}));
}

TEST(Csv, WrittenFieldsReadBack) {
  // The padding spaces and the empty last field must survive the round trip. Six fields written
  // are six fields read.
  std::vector<std::string> fields = {"plain", "with, comma", "with \"quote\"", "two\nlines", " padded ", ""};
  auto r = ParseCsv(CsvLine(fields));
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.records[0].fields, fields);
  // A field holding a comma or a quote is wrapped in quotes, and each quote inside it is doubled.
  EXPECT_EQ(CsvField("AV-500 x 1unit , \"High\""), "\"AV-500 x 1unit , \"\"High\"\"\"");
}

// Without floating-point numbers the document prints exactly as nlohmann's
// own dump(2): the layout, the escapes and the UTF-8 texts are the library's.
TEST(Json, LayoutAndEscapesAreNlohmanns) {
  Json doc = Json::object();
  // One text carries a quote, a backslash, a line break, a control character and a non-ASCII sign,
  // so every escape path is compared with the library's.
  doc["text"] = "a\"b\\c\n\x01°";
  doc["int"] = -32768;
  doc["flag"] = false;
  doc["none"] = nullptr;
  doc["emptyList"] = Json::array();
  doc["emptyObject"] = Json::object();
  doc["list"] = Json::array({1, "x", Json::array({2})});
  doc["nested"] = Json{{"z", 1}, {"a", Json{{"b", true}}}};
  // JsonText adds one line end after the library's own dump(2) text.
  EXPECT_EQ(JsonText(doc), doc.dump(2) + "\n");
  // Members stay in the order they were added; the text is not escaped beyond JSON's needs.
  EXPECT_EQ(JsonText(Json{{"z", 1}, {"a", "°C"}}), "{\n  \"z\": 1,\n  \"a\": \"°C\"\n}\n");
}

TEST(Json, NumbersAreTheShortestTextThatReadsBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {24.0, "24"},  // nlohmann alone writes 24.0
      {1234567.0, "1234567"},
      {0.1, "0.1"},
      {-3.4, "-3.4"},
      {0.0001, "1e-04"},  // nlohmann alone writes 0.0001
      {1e21, "1e+21"},
      {-0.0, "0"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  // Each value is checked both alone and inside an array, so the document printer formats its
  // doubles through JsonNumber too. NaN and infinity have no JSON number and print as null.
  // Negative zero prints as "0".
  for (const auto& c : cases) {
    EXPECT_EQ(JsonNumber(c.value), c.text) << c.value;
    EXPECT_EQ(JsonText(Json::array({c.value})), std::string("[\n  ") + c.text + "\n]\n");
  }
  // The extremes include a tiny value and the largest finite double. Each must parse back to the
  // identical double, not just a close one.
  for (double v : {24.3, -3.4, 1.0 / 3, 134.1723028, 1e-300, 1.7976931348623157e308})
    EXPECT_EQ(Json::parse(JsonText(Json{{"v", v}}))["v"].get<double>(), v) << JsonNumber(v);
}

// A catalogue text that is not UTF-8 must not cost the whole output.
TEST(Json, InvalidUtf8BecomesAReplacementCharacter) {
  // Only the lone 0xFF byte becomes the three-byte replacement character; "AV" before it is kept.
  EXPECT_EQ(JsonText(Json{{"model", "AV\xFF"}}), "{\n  \"model\": \"AV\xEF\xBF\xBD\"\n}\n");
}

// "room-temp" and "models" take a value, while "json", defined with false, is a flag that takes
// none.
const std::vector<OptionDef> kDefs = {{"room-temp"}, {"models"}, {"json", false}};

TEST(Arguments, ValuesFlagsAndPositionals) {
  // "-5" is taken as the value of --room-temp. "-" and "-12" are not option names, so they stay
  // positional, and "--" ends option reading, which makes "--odd" positional as well.
  auto a = ParseArguments({"rooms.csv", "--room-temp", "-5", "--json", "-", "-12", "--", "--odd"}, kDefs);
  EXPECT_EQ(a.Value("room-temp"), "-5");
  EXPECT_TRUE(a.Flag("json"));
  EXPECT_FALSE(a.Has("models"));
  EXPECT_EQ(a.positional, (std::vector<std::string>{"rooms.csv", "-", "-12", "--odd"}));
  EXPECT_EQ(ParseArguments({"--room-temp=-7.5"}, kDefs).Value("room-temp"), "-7.5");
  // A value is the next argument whatever it looks like.
  EXPECT_EQ(ParseArguments({"--models", "--json"}, kDefs).Value("models"), "--json");
  EXPECT_EQ(ParseArguments({"--models", "AV-500,AV-800"}, kDefs).Value("models"), "AV-500,AV-800");
  // Nothing after "=" is an empty value; the next argument is not taken.
  auto empty = ParseArguments({"--models=", "--room-temp=2", "--json"}, kDefs);
  EXPECT_EQ(empty.Value("models"), "");
  EXPECT_EQ(empty.Value("room-temp"), "2");
  EXPECT_TRUE(empty.Flag("json"));
  EXPECT_TRUE(empty.positional.empty());
  EXPECT_EQ(ParseArguments({"--room-temp="}, kDefs).Value("room-temp"), "");
  // After "--" an argument ending in "=" is positional.
  EXPECT_EQ(ParseArguments({"--", "--models="}, kDefs).positional, (std::vector<std::string>{"--models="}));
}

// Each refusal is a CliError with the usage status and exactly this message. "--roomtemp=5" is
// named without its "=5". A repeat is caught whether the option uses the "=" form or a separate
// value.
TEST(Arguments, RefusalsAreUsageErrors) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--roomtemp", "5"}, "unknown option --roomtemp (see --help)"},
      {{"--roomtemp=5"}, "unknown option --roomtemp (see --help)"},
      {{"-r", "5"}, "unknown option -r (see --help)"},
      {{"--json", "--room-temp"}, "option --room-temp needs a value"},
      {{"--json=1"}, "option --json takes no value"},
      {{"--room-temp", "1", "--room-temp=2"}, "option --room-temp is given twice"},
      {{"--json", "--json"}, "option --json is given twice"},
  };
  for (const auto& c : cases) {
    try {
      ParseArguments(c.args, kDefs);
      ADD_FAILURE() << c.message;
    } catch (const CliError& e) {
      EXPECT_EQ(e.status(), kExitUsage);
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(OptionValues, NumbersUseThePointAndStayInTheirRange) {
  // With this range, " 20 " is accepted after its spaces are trimmed. "20.5" is refused for not
  // being whole, and a comma decimal or an empty text is refused as not a number.
  const ValueRange airflow{1, 500, "m3/h", true};
  EXPECT_EQ(CheckedNumber("--x", " 20 ", airflow), 20);
  const struct {
    std::string text;
    std::string message;
  } refused[] = {
      {"0", "--x: 0 is out of range; allowed 1 to 500 m3/h"},
      {"501", "--x: 501 is out of range; allowed 1 to 500 m3/h"},
      {"20.5", "--x: 20.5 must be a whole number from 1 to 500 m3/h"},
      {"20,5", "--x: \"20,5\" is not a number (use \".\" as decimal separator)"},
      {"", "--x: \"\" is not a number (use \".\" as decimal separator)"},
  };
  for (const auto& c : refused) {
    try {
      CheckedNumber("--x", c.text, airflow);
      ADD_FAILURE() << c.text;
    } catch (const CliError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The four digits are read in order as temperature, pressure, airflow and enthalpy units. A
  // temperature digit of 2, or only three digits, is refused.
  UnitSettings u = ParseUnits("1,2,1,2");
  EXPECT_EQ(u.Temperature, 1);
  EXPECT_EQ(u.Pressure, 2);
  EXPECT_EQ(u.Airflow, 1);
  EXPECT_EQ(u.Enthalpy, 2);
  EXPECT_THROW(ParseUnits("2,0,0,0"), CliError);
  EXPECT_THROW(ParseUnits("0,0,0"), CliError);
}

}  // namespace
}  // namespace vs::cli

// Every option a command accepts is documented in its --help.
namespace vs::cli::test {
namespace {

TEST(Help, DocumentsEveryOption) {
  const struct {
    const char* command;
    const std::vector<OptionDef>& defs;
  } commands[] = {{"select", SelectOptionDefs()}, {"calc", CalcOptionDefs()}, {"schedule", ScheduleOptionDefs()}};
  // Each command's --help text must contain "--" plus every option name in that command's
  // definitions.
  for (const auto& c : commands) {
    CliOutcome o = RunCommand({c.command, "--help"}, false);
    EXPECT_EQ(o.status, 0);
    for (const auto& def : c.defs)
      EXPECT_NE(o.out.find("--" + def.name), std::string::npos) << c.command << " --" << def.name;
  }
  CliOutcome o = RunCommand({"select", "--help"}, false);
  // The select help must also name every result field, taken from an empty SelectionResults.
  for (const auto& [name, text] : ResultFields(SelectionResults{})) {
    (void)text;
    EXPECT_NE(o.out.find(std::string(name)), std::string::npos) << name;
  }
  // No command at all, or an unknown one, ends with the usage status, while a bare --help
  // succeeds.
  EXPECT_EQ(RunCommand({}, false).status, kExitUsage);
  EXPECT_EQ(RunCommand({"--help"}, false).status, 0);
  EXPECT_EQ(RunCommand({"frobnicate"}, false).status, kExitUsage);
}

}  // namespace
}  // namespace vs::cli::test

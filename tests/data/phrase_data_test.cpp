// The shipped phrase list and language files: every phrase the windows, the
// drawings and the reports look up is listed, and each shipped language
// translates every listed phrase in its own code page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/codepage.h"
#include "lang/language_list.h"
#include "lang/phrase_list.h"
#include "reports/content/calculation_report.h"
#include "reports/content/selection_report.h"
#include "ui/calculation/calculation_fields.h"
#include "ui/charts/chart_screen.h"
#include "ui/selection/selection_fields.h"
#include "ui/launcher/launcher_screen.h"
#include "ui/preferences/preference_screen.h"
#include "ui/units/units_screen.h"
#include "ui/calculation/calculation_captions.h"
#include "ui/calculation/calculation_results.h"
#include "ui/price/price_captions.h"
#include "ui/selection/selection_captions.h"
#include "ui/selection/selection_result_rows.h"

namespace vs {
namespace {

const std::filesystem::path kData = std::filesystem::path(VS_SOURCE_DIR) / "data";

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Language files match keys without regard to letter case.
std::string Folded(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

PhraseList ShippedPhrases() { return ParsePhraseList(ReadBytes(kData / "Convert.pra"), CodePage("CP1252")); }

// Every line of an 8-bit text file of the program ends in CR LF.
void ExpectCrLfLines(const std::string& bytes, const std::string& what) {
  ASSERT_FALSE(bytes.empty()) << what;
  EXPECT_TRUE(bytes.ends_with("\r\n")) << what;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << what << ": bare LF at byte " << i;
    }
  }
}

// Phrases looked up by code that keeps them outside the caption and result
// tables: the launcher, the units dialog, the preference models, the chart
// window and its drawing, the bar charts, the pay-back graph and window and
// the words the spoken result names are made of.
const char* const kDrawnPhrases[] = {
    // the model list's first entry
    "ALL",
    // chart window: its picture's name, the context menu
    "Psychometric chart", "Copy", "Save as\xE2\x80\xA6",
    // load bar charts
    "Aerivo", "Sensible heat", "exchanger", "Conventional", "ventilator", "Outdoor air load Heating(Winter)",
    "Outdoor air load Cooling(Summer)", "Recovered",
    // pay-back graph and window (its hidden design labels too)
    "Pay Back", "Initial", "Year", "Conventional Vent.", "Sensible heat exchanger", "Can Not PayBack",
    "Money Saved by Aerivo", "Operation time", "(h)", "Heating", "Cooling", "Total", "(Power rates)",
    "Recoverd money",
    // spoken result names: air streams, seasons and cases, captions of their own
    "Room air", "Outdoor air", "Pre-heated air", "After-heated air", "Exhaust air", "Aerivo supply air",
    "Sensible heat exchanger supply air", "Conventional ventilator supply air", "Conventional ventilator",
    "Outdoor(Supply) air load, Sensible heat exchanger", "Outdoor(Supply) air load, Conventional ventilator",
};

// A window's own caption and its menu entries keep their texts.
bool IsTranslatedCaption(const Caption& c) {
  return c.translated && !c.control.starts_with("Form") && !c.control.starts_with("mnu");
}

std::vector<std::string> ExpectedKeys() {
  std::vector<std::string> keys(std::begin(kDrawnPhrases), std::end(kDrawnPhrases));
  // The titles the two reports look up.
  for (std::string_view key : SelectionReportPhrases()) keys.emplace_back(key);
  for (std::string_view key : CalculationReportPhrases()) keys.emplace_back(key);
  auto captions = [&keys](auto const& table) {
    for (const Caption& c : table)
      if (IsTranslatedCaption(c)) keys.emplace_back(c.text);
  };
  captions(SelectionCaptions());
  captions(CalculationCaptions());
  captions(PayBackCaptions());
  captions(PriceCaptions());
  captions(LauncherScreen::CaptionTable());
  captions(UnitsScreen::CaptionTable());
  captions(PreferenceScreen::CaptionTable());
  captions(ChartScreen::CaptionTable());
  // The price dialog's spoken names put phrases in braces.
  for (const Caption& c : PriceAccessibleNames())
    for (std::size_t open = c.text.find('{'); open != std::string_view::npos; open = c.text.find('{', open + 1))
      keys.emplace_back(c.text.substr(open + 1, c.text.find('}', open) - open - 1));
  auto rows = [&keys](auto const& table) {
    for (const ResultRow& r : table)
      if (!r.caption.empty()) keys.emplace_back(r.caption);
  };
  rows(SelectionResultRows());
  rows(CalculationResultRows());
  rows(PayBackResultRows());
  // The fields' spoken names: their roles with a capital. "Supply static
  // pressure" differs only in letter case from the calculation screen's
  // "Supply Static Pressure", which a language file can hold only once: that
  // one spoken name stays English.
  auto role = [&keys](const FieldDef& f) {
    std::string name(f.role);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (name != "Supply static pressure") keys.push_back(name);
  };
  for (const FieldDef& f : SelectionFieldTable()) role(f);
  for (const CalculationFieldDef& f : CalculationFields()) role(f.field);
  keys.emplace_back("Fan speed class");
  keys.emplace_back("under the pointer");
  return keys;
}

TEST(PhraseData, PhraseListIsWindows1252WithCrLfAndDefaultTextsEqualToKeys) {
  const std::string bytes = ReadBytes(kData / "Convert.pra");
  ExpectCrLfLines(bytes, "Convert.pra");
  // The degree sign is the one byte 0xB0.
  EXPECT_NE(bytes.find("\"(\xB0" "C)\",\"(\xB0" "C)\"\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("\xC2\xB0"), std::string::npos) << "UTF-8 in a Windows-1252 file";

  const PhraseList phrases = ShippedPhrases();
  ASSERT_GT(phrases.size(), 150u);
  // Read back, the records are exactly one per line.
  EXPECT_EQ(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')), phrases.size());
  std::map<std::string, std::string> firstByFolded;
  for (const Phrase& p : phrases) {
    EXPECT_EQ(p.Text, p.Key);
    EXPECT_FALSE(p.Key.empty());
    // Keys equal but for letter case would share one line of a language file.
    const auto [at, inserted] = firstByFolded.emplace(Folded(p.Key), p.Key);
    EXPECT_TRUE(inserted) << "\"" << p.Key << "\" repeats \"" << at->second << "\"";
    // A key=text line cannot carry a key with "=" in it.
    EXPECT_EQ(p.Key.find('='), std::string::npos) << p.Key;
  }
}

TEST(PhraseData, EveryPhraseTheProgramLooksUpIsListed) {
  std::set<std::string> listed;
  for (const Phrase& p : ShippedPhrases()) listed.insert(p.Key);
  for (const std::string& key : ExpectedKeys()) EXPECT_TRUE(listed.contains(key)) << "missing: \"" << key << "\"";
  // The records the list started with are still its first ones, in order.
  const PhraseList phrases = ShippedPhrases();
  const char* const first[] = {"Language", "Aerivo Selection", "Aerivo Economical Calculation", "Exit"};
  for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(phrases.at(i).Key, first[i]);
  EXPECT_EQ(phrases.at(96).Key, "Close");
}

// A language file as the program reads it, in its own small form: the font
// face and the key=text lines of [TRANSLATIONLIST], keys folded.
struct LanguageFile {
  std::string font;
  std::vector<std::string> keys;  // in file order, as written
  std::map<std::string, std::string> texts;  // by folded key
};

LanguageFile ReadLanguageFile(const std::string& utf8) {
  LanguageFile file;
  std::string section;
  std::istringstream in(utf8);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("[") && line.ends_with("]")) {
      section = Folded(line.substr(1, line.size() - 2));
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    if (section == "font" && Folded(key) == "name") file.font = line.substr(eq + 1);
    if (section != "translationlist") continue;
    file.keys.push_back(key);
    file.texts.emplace(Folded(key), line.substr(eq + 1));
  }
  return file;
}

struct ShippedLanguage {
  const char* fileName;
  const char* codePage;
  const char* font;
  // Spot checks that the file decodes to the language's own letters.
  std::vector<std::pair<std::string, std::string>> samples;
};

void PrintTo(const ShippedLanguage& lang, std::ostream* os) { *os << lang.fileName; }

class LanguageData : public ::testing::TestWithParam<ShippedLanguage> {};

TEST_P(LanguageData, TranslatesEveryPhraseInItsCodePage) {
  const ShippedLanguage& lang = GetParam();
  const std::string bytes = ReadBytes(kData / "Conf" / lang.fileName);
  ExpectCrLfLines(bytes, lang.fileName);
  const CodePage codePage(lang.codePage);
  const std::string utf8 = codePage.Decode(bytes);
  EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << "bytes that " << lang.codePage << " cannot read";
  EXPECT_EQ(codePage.Encode(utf8), bytes) << "does not read back byte for byte";
  EXPECT_TRUE(utf8.starts_with("[FONT]\r\nName=")) << "the font section comes first";

  const LanguageFile file = ReadLanguageFile(utf8);
  EXPECT_EQ(file.font, lang.font);
  const PhraseList phrases = ShippedPhrases();
  for (const Phrase& p : phrases) {
    const auto found = file.texts.find(Folded(p.Key));
    ASSERT_NE(found, file.texts.end()) << lang.fileName << " lacks \"" << p.Key << "\"";
    EXPECT_FALSE(found->second.empty()) << lang.fileName << ": \"" << p.Key << "\" has no text";
    EXPECT_EQ(found->second.find('?'), std::string::npos)
        << lang.fileName << ": \"" << p.Key << "\" -> \"" << found->second << "\"";
  }
  // One line per phrase, in the phrase list's order, and nothing stale.
  std::vector<std::string> keys;
  for (const Phrase& p : phrases) keys.push_back(p.Key);
  EXPECT_EQ(file.keys, keys);

  for (const auto& [key, text] : lang.samples) EXPECT_EQ(file.texts.at(Folded(key)), text) << key;
  // Unit texts stay as they are: the windows build unit captions from them.
  for (const char* unit : {"(\xC2\xB0" "C)", "\xC2\xB0" "C", "\xC2\xB0" "F", "m3/h", "(Pa)", "(kJ/kg)", "(g/kg')",
                           "(kcal/kg')", "(m3/h)", "(kW)", "(%)", "Btu/lb", "InH2O"})
    EXPECT_EQ(file.texts.at(Folded(unit)), unit);
  // "&&" shows one ampersand and must survive the translation.
  EXPECT_NE(file.texts.at(Folded("Selected Aerivo model && Fan Speed")).find("&&"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, LanguageData,
    ::testing::Values(
        ShippedLanguage{"Deutsch.lng",
                        "CP1252",
                        "Arial",
                        {{"Dry bulb temperature", "Trockenkugeltemperatur"},
                         {"Relative humidity", "Relative Feuchte"},
                         {"Outdoor air (OA)", "Au\xC3\x9F" "enluft (AUL)"},
                         {"Save as\xE2\x80\xA6", "Speichern unter\xE2\x80\xA6"}}},
        ShippedLanguage{"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.lng",  // 日本語.lng
                        "CP932",
                        "IPAPGothic",
                        {{"Dry bulb temperature", "\xE4\xB9\xBE\xE7\x90\x83\xE6\xB8\xA9\xE5\xBA\xA6"},  // 乾球温度
                         {"Relative humidity", "\xE7\x9B\xB8\xE5\xAF\xBE\xE6\xB9\xBF\xE5\xBA\xA6"},     // 相対湿度
                         {"Outdoor air (OA)", "\xE5\xA4\x96\xE6\xB0\x97 (OA)"}}}),                       // 外気 (OA)
    [](const ::testing::TestParamInfo<ShippedLanguage>& info) {
      return std::string(info.param.codePage);
    });

TEST(PhraseData, ShippedLanguagesAreFoundInTheirFolder) {
  const std::vector<std::string> names = ListLanguages((kData / "Conf").string());
  for (const char* name : {"English", "Deutsch"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  // The Japanese file's name is UTF-8 on disk.
  EXPECT_TRUE(std::filesystem::is_regular_file(kData / "Conf" / "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.lng"));
}

}  // namespace
}  // namespace vs

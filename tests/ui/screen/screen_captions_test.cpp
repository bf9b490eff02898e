// A window's captions: a run-time caption first, else the table's design
// text through the phrase lookup in force.
#include "ui/screen/screen_captions.h"

#include <gtest/gtest.h>

#include <optional>

namespace vs {
namespace {

TEST(ScreenCaptionsTable, RunTimeFirstThenTheTableThroughThePhrases) {
  static constexpr Caption kTable[] = {
      {"Form9", "Window title", false}, {"Label1", "Dry bulb temperature"}, {"Label2", "(kJ/kg)"}};
  PhraseList phrases = {{"Dry bulb temperature", "Trockenkugeltemperatur"}, {"Window title", "Fenster"}};
  std::string font = "Arial";
  const ScreenCaptions captions(kTable, PhraseLookup(phrases, font), [](std::string_view name) {
    return name == "Label2" ? std::optional<std::string>("(Btu/lb)") : std::nullopt;
  });
  EXPECT_EQ(captions.Caption("Label1"), "Trockenkugeltemperatur");
  EXPECT_EQ(captions.Caption("Label2"), "(Btu/lb)");
  EXPECT_EQ(captions.Caption("Form9"), "Window title");  // window captions are never translated
  EXPECT_EQ(captions.Caption("Label9"), "");
  // A design text the phrase list lacks shows as it stands.
  static constexpr Caption kOther[] = {{"Label1", "Not a phrase"}};
  EXPECT_EQ(ScreenCaptions(kOther, PhraseLookup(phrases, font)).Caption("Label1"), "Not a phrase");
  // A later language reaches the same lookup.
  phrases[0].Text = "乾球温度";
  EXPECT_EQ(captions.Caption("Label1"), "乾球温度");
}

}  // namespace
}  // namespace vs

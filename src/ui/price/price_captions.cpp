/*
 * Holds two fixed tables for the price dialog: the English design texts keyed by control name, and
 * the names assistive tools read, whose "{...}" parts are phrases of the language file.
 * PriceAccessibleName looks a control up in the second table and builds its name. Each braced
 * phrase goes through the caller's translate function, and the text between braces is copied as it
 * stands.
 */
#include "ui/price/price_captions.h"

namespace vs {
namespace {

constexpr Caption kForm7[] = {
    {"Form7", "Aerivo Economical Caluculation", false},
    {"Label1(0)", "Model"},
    {"Label1(1)", "Aerivo"},
    {"Label2(0)", "Price"},
    {"Check1", "Sensible heat exchanger"},
    {"Label2(1)", "Price"},
    {"Label1(2)", "Conventional ventilator"},
    {"Label2(2)", "Price"},
    {"Check2(0)", "Default Price(%)"},
    {"Check2(1)", "Default Price(%)"},
    {"Label3(0)", "Aerivo"},
    {"Label3(1)", "Aerivo"},
    {"Label5(0)", "x", false},
    {"Label5(1)", "x", false},
    {"Label6", "Currency Symbol"},
    {"Command1(0)", "OK"},
    {"Command1(1)", "CANCEL"},
};

// The percentage of either column stands in a box and on a scroll bar
// beside it, which both hold the same number.
constexpr Caption kNames[] = {
    {"Check1", "{Sensible heat exchanger}"},
    {"Check2(0)", "{Sensible heat exchanger} {Default Price(%)}"},
    {"Check2(1)", "{Conventional ventilator} {Default Price(%)}"},
    {"Text4(0)", "{Sensible heat exchanger} {Price}, % of {Aerivo} {Price}"},
    {"Text4(1)", "{Conventional ventilator} {Price}, % of {Aerivo} {Price}"},
    {"VScroll5(0)", "{Sensible heat exchanger} {Price}, % of {Aerivo} {Price}"},
    {"VScroll5(1)", "{Conventional ventilator} {Price}, % of {Aerivo} {Price}"},
    {"VScroll4", "{Model} {Price} rows"},
    {"Text5", "{Currency Symbol}"},
};

}  // namespace

std::span<const Caption> PriceCaptions() { return kForm7; }

std::span<const Caption> PriceAccessibleNames() { return kNames; }

std::string PriceAccessibleName(std::string_view control,
                                const std::function<std::string(std::string_view)>& translate) {
  for (const Caption& c : kNames) {
    if (c.control != control) continue;
    std::string name;
    std::string_view rest = c.text;
    // Each pass copies the text before the next "{", translates the phrase up to its "}" and goes
    // on after it. With no translate function, "{Model} {Price} rows" gives "Model Price rows".
    for (std::size_t open; (open = rest.find('{')) != std::string_view::npos;) {
      const std::size_t close = rest.find('}', open);
      name += rest.substr(0, open);
      const std::string_view phrase = rest.substr(open + 1, close - open - 1);
      name += translate ? translate(phrase) : std::string(phrase);
      rest = rest.substr(close + 1);
    }
    // The text after the last "}", or the whole text when it has no braces, ends the name.
    return name + std::string(rest);
  }
  // A control that kNames does not list gets an empty name, and the caller then has nothing to
  // read out.
  return {};
}

}  // namespace vs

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

}  // namespace

std::span<const Caption> PriceCaptions() { return kForm7; }

}  // namespace vs

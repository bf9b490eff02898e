// Fuzz target: reading a model-list entry back. Any text is read or refused
// without fault, and an entry written in the list's form
// "<model> x<nn>unit , \"<fan speed>\"" gives back its model, unit count and
// fan speed, whatever the model's name holds.
#include "core/catalogue.h"
#include "fuzz_support.h"
#include "selection/selection_compute.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;

namespace {

std::string EntryText(std::string_view model, int count, std::string_view fanSpeed) {
  std::string s(model);
  s += " x";
  s += count < 10 ? ' ' : static_cast<char>('0' + count / 10);
  s += static_cast<char>('0' + count % 10);
  s += "unit , \"";
  s += fanSpeed;
  s += '"';
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vs::fuzz::AsBytes(data, size);
  if (const auto any = vs::ParseModelListEntry(text))
    Require(text.starts_with(any->model), "an entry's model is where the entry starts", Shown(text));

  // The first two bytes choose the count and the fan speed, the rest is the model's name.
  if (size < 2) return 0;
  static const char* kCodes[] = {"0", "1", "2", "3", "10", "11", "12", "13", "14", "*"};
  const int count = 1 + data[0] % vs::kMaxEntryUnits;
  const std::string fanSpeed = vs::FanSpeedCaption(kCodes[data[1] % std::size(kCodes)]);
  const std::string_view model = text.substr(2);
  const std::string entry = EntryText(model, count, fanSpeed);
  const auto choice = vs::ParseModelListEntry(entry);
  Require(choice && choice->model == model && choice->unitCount == count && choice->fanSpeedName == fanSpeed,
          "an entry reads back to its model, unit count and fan speed", Shown(entry));
  return 0;
}

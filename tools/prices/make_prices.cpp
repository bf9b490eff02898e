// Build tool: writes the shipped "Price.pra" from the readable prices.csv,
// through the program's own price-list writer so the format has one writer.
// Usage: make_prices <prices.csv> <Price.pra>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers.h"
#include "economics/price_list.h"

namespace {

// Splits on every comma with no quoting and trims each field; an empty line still yields one empty
// field, so f[0] always exists. For example "model, A ,1" gives "model", "A" and "1".
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    auto comma = line.find(',');
    fields.push_back(vs::Trim(line.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return fields;
}

// Accepts only values that survive a round trip through int16_t unchanged: "3" passes, while "3.5"
// or "40000" fail.
std::optional<std::int16_t> Small(std::string_view text) {
  auto v = vs::ParseInvariant(text);
  if (!v || *v != static_cast<double>(static_cast<std::int16_t>(*v))) return std::nullopt;
  return static_cast<std::int16_t>(*v);
}

// Prints "file:line: reason" and returns 1, so main can return its result directly.
int Fail(const std::string& source, std::size_t line, const std::string& why) {
  std::fprintf(stderr, "%s:%zu: %s\n", source.c_str(), line, why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_prices <prices.csv> <Price.pra>\n");
    return 2;
  }
  const std::string source = argv[1];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot be read\n", source.c_str());
    return 1;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // The table starts with one entry, which only the settings line fills; every model line is
  // appended after it.
  vs::PriceTable table(1);
  bool haveSettings = false;
  std::size_t lineNo = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    auto nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    // A last line without a newline is still read, because rest becomes empty only after it.
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    ++lineNo;
    // Dropping a trailing carriage return lets CRLF files parse the same as LF files.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = vs::Trim(line);
    if (line.empty() || line.front() == '#') continue;

    auto f = SplitFields(line);
    // The settings line may come before or after the models, but only once.
    if (f[0] == "settings") {
      if (haveSettings) return Fail(source, lineNo, "a second settings line");
      // The seven fields are the keyword, the currency symbol and five whole numbers.
      if (f.size() != 7) return Fail(source, lineNo, "settings needs 6 fields");
      vs::PriceEntry& e = table[0];
      e.CurrencySymbol = std::string(f[1]);
      std::optional<std::int16_t> v[5];
      // Each of the five values must pass Small, so a fraction or out-of-range number stops the
      // run at this line.
      for (int i = 0; i < 5; ++i)
        if (!(v[i] = Small(f[2 + static_cast<std::size_t>(i)])))
          return Fail(source, lineNo, "not a whole number: " + std::string(f[2 + static_cast<std::size_t>(i)]));
      e.ShowSensible = *v[0];
      e.UseDefaultSensible = *v[1];
      e.UseDefaultConventional = *v[2];
      e.PercentSensible = *v[3];
      e.PercentConventional = *v[4];
      haveSettings = true;
    } else if (f[0] == "model") {
      if (f.size() != 5) return Fail(source, lineNo, "model needs a name and 3 prices");
      vs::PriceEntry e;
      e.ModelName = std::string(f[1]);
      if (e.ModelName.empty()) return Fail(source, lineNo, "model without a name");
      // The pointers let one loop fill the three prices in field order, rejecting any negative or
      // unparsable price.
      double* prices[] = {&e.AerivoPrice, &e.SensiblePrice, &e.ConventionalPrice};
      for (std::size_t i = 0; i < 3; ++i) {
        auto p = vs::ParseInvariant(f[2 + i]);
        if (!p || *p < 0) return Fail(source, lineNo, "not a price: " + std::string(f[2 + i]));
        *prices[i] = *p;
      }
      // The linear scan rejects a repeated model name, so each name appears only once in the
      // table.
      for (const auto& other : table)
        if (other.ModelName == e.ModelName) return Fail(source, lineNo, "model listed twice: " + e.ModelName);
      table.push_back(std::move(e));
    } else {
      return Fail(source, lineNo, "unknown line kind: " + std::string(f[0]));
    }
  }
  // Reaching the end without a settings line fails and reports the last line number read.
  if (!haveSettings) return Fail(source, lineNo, "no settings line");

  // The price file is written only after every line has parsed.
  vs::PriceFileResult r = vs::SavePriceFile(argv[2], table);
  if (!r.ok) {
    std::fprintf(stderr, "%s\n", r.message.c_str());
    return 1;
  }
  return 0;
}

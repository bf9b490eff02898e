// make_catalogue: writes the product catalogue Model.pra from its readable
// source (models.txt, whose format is described at its top). Run by the build.
//
//   make_catalogue <source> <output>
//
// Curves derived from the source's physical figures, with s = p / shut-off
// pressure and u = (q - low) / (high - low) over the efficiency range:
//   airflow(p)    = airflow at 0 Pa * (1 - 0.30 s - 0.35 s^2 - 0.20 s^3 - 0.15 s^4)
//   efficiency(q) = e_low - (e_low - e_high) * (1.5 u - 0.7 u^2 + 0.2 u^3)
// Both fall steadily (the derivatives never change sign), and the airflow is 0
// exactly at the shut-off pressure.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/atomic_file.h"
#include "core/catalogue.h"
#include "core/numbers.h"

namespace {

using vs::ParseInvariant;

// The five factors sum to zero (1 - 0.30 - 0.35 - 0.20 - 0.15), so the airflow curve reaches 0
// exactly at s = 1, the shut-off pressure.
constexpr std::array<double, 5> kFanShape = {1, -0.30, -0.35, -0.20, -0.15};  // by power of s
// The factors after the leading 0 sum to 1.0 (1.5 - 0.7 + 0.2), so the curve gives e_low at u = 0
// and e_high at u = 1; the 0 is never used because EfficiencyCurve starts at power 1.
constexpr std::array<double, 4> kEfficiencyShape = {0, 1.5, -0.7, 0.2};        // by power of u

// A supply scales every speed's airflow and shut-off pressure and adds its sound offset;
// ReadSource keys it by "voltage/frequency".
struct Supply {
  std::string voltage, frequency;
  double airflowFactor = 1, pressureFactor = 1, soundOffset = 0;
};

struct Speed {
  std::string code;
  double airflow = 0, shutOff = 0, sound = 0;
};

// `range`, when given, replaces the efficiency range that Catalogue otherwise derives from the
// threshold and the fastest airflow.
struct Model {
  std::string name;
  std::string type = "0";
  double threshold = 0, maxPressure = 0;
  std::vector<std::string> supplies;  // "230/50"
  std::optional<std::array<double, 2>> range;
  std::map<std::string, std::array<double, 2>> efficiency;  // "temp-heat" -> {low, high}
  std::vector<Speed> speeds;
};

struct Source {
  std::map<std::string, Supply> supplies;  // by "230/50"
  std::vector<Model> models;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

std::string Text(double v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

// Blanks, tabs and carriage returns all separate words, so CRLF source files split like LF ones
// and no empty word is produced.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Empty fields are kept: "230/50," gives {"230/50", ""}, and the empty name then fails the
// declared-supply check because every supply key contains '/'.
std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == sep) {
      out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  return out;
}

// A supply must appear before any model that names it, and range, efficiency and speed lines
// attach to the most recent model line.
Source ReadSource(const std::string& text, const std::string& fileName) {
  Source src;
  std::size_t lineNumber = 0;
  for (std::string_view rest = text; !rest.empty();) {
    std::size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    // A last line without a newline is still read, and a trailing newline ends the loop without
    // producing an extra empty line.
    rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
    ++lineNumber;
    // A '#' starts a comment anywhere on the line, even in the middle of a word.
    line = line.substr(0, line.find('#'));
    auto w = Words(line);
    if (w.empty()) continue;
    const std::string where = fileName + " line " + std::to_string(lineNumber);
    auto number = [&](std::size_t i) {
      if (i >= w.size()) Fail(where, "a number is missing");
      auto v = ParseInvariant(w[i]);
      if (!v) Fail(where, "\"" + std::string(w[i]) + "\" is not a number");
      return *v;
    };
    auto current = [&]() -> Model& {
      if (src.models.empty()) Fail(where, "no model line before this one");
      return src.models.back();
    };
    // A second supply with the same voltage and frequency replaces the first.
    if (w[0] == "supply" && w.size() == 6) {
      Supply s{std::string(w[1]), std::string(w[2]), number(3), number(4), number(5)};
      src.supplies[s.voltage + "/" + s.frequency] = s;
    } else if (w[0] == "model" && w.size() == 10 && w[2] == "type" && w[4] == "threshold" &&
               w[6] == "maxpressure" && w[8] == "supplies") {
      Model m;
      m.name = std::string(w[1]);
      m.type = std::string(w[3]);
      m.threshold = number(5);
      m.maxPressure = number(7);
      m.supplies = Split(w[9], ',');
      for (const auto& s : m.supplies)
        if (!src.supplies.count(s)) Fail(where, "supply " + s + " is not declared");
      src.models.push_back(std::move(m));
    } else if (w[0] == "range" && w.size() == 3) {
      current().range = std::array<double, 2>{number(1), number(2)};
    } else if (w[0] == "efficiency" && w.size() == 13) {
      // The 12 words after the keyword form four triples of kind, low and high; a repeated kind
      // overwrites the earlier one.
      for (std::size_t i = 1; i < 13; i += 3) current().efficiency[std::string(w[i])] = {number(i + 1), number(i + 2)};
    } else if (w[0] == "speed" && w.size() == 5) {
      current().speeds.push_back({std::string(w[1]), number(2), number(3), number(4)});
    } else {
      Fail(where, "not a supply, model, range, efficiency or speed line");
    }
  }
  return src;
}

using Poly = std::vector<double>;  // coefficients by ascending power

// Coefficients of matching powers are multiplied and added: {1} times {c0, c1} gives {c0, c1}, and
// that is how `power` becomes u, u^2 and u^3.
Poly Multiply(const Poly& a, const Poly& b) {
  Poly out(a.size() + b.size() - 1, 0.0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
  return out;
}

// The efficiency cubic in q, highest power first.
std::array<double, 4> EfficiencyCurve(double low, double high, double eLow, double eHigh) {
  // u = (q - low) / (high - low) written as a linear polynomial in q; Catalogue makes sure that
  // high > low.
  const Poly u = {-low / (high - low), 1 / (high - low)};
  Poly result = {eLow, 0, 0, 0};
  Poly power = {1};
  // For low 100, high 300, e_low 90 and e_high 70: at q = 300, u = 1, so the result is 90 - 20 *
  // 1.0 = 70.
  for (std::size_t k = 1; k < kEfficiencyShape.size(); ++k) {
    power = Multiply(power, u);
    for (std::size_t i = 0; i < power.size(); ++i) result[i] -= (eLow - eHigh) * kEfficiencyShape[k] * power[i];
  }
  return {result[3], result[2], result[1], result[0]};
}

// The air-volume quartic in p, highest power first; all 0 for a unit without fan curves.
std::array<double, 5> AirVolumeCurve(double airflow, double shutOff) {
  std::array<double, 5> c{};
  // A speed without airflow gets five zero coefficients, which is how a row stands for a unit
  // without fan curves.
  if (airflow <= 0) return c;
  for (std::size_t k = 0; k < 5; ++k) {
    double scale = 1;
    for (std::size_t i = 0; i < k; ++i) scale *= shutOff;
    // The coefficient of p^k is airflow * factor / shutOff^k, stored highest power first. For
    // airflow 200 and shut-off 100 this gives c[4] = 200 and c[3] = -0.6, and the sum at p = 100
    // is 0.
    c[4 - k] = airflow * kFanShape[k] / scale;
  }
  return c;
}

// Scientific with a sign or blank and seven significant digits: " 1.234567e-03".
std::string Coefficient(double v) {
  // At precision 6 a positive value such as "1.234567e-03" takes 12 characters and gets a leading
  // blank; a negative one takes 13. Each digit dropped shortens the text, so every result fills
  // its 13-column field exactly.
  for (int precision = 6; precision >= 0; --precision) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision);
    std::string s(buf, res.ptr);
    if (s.size() <= 12) return " " + s;
    if (s.size() == 13) return s;
  }
  throw std::runtime_error("coefficient " + Text(v) + " does not fit 13 characters");
}

class Record {
 public:
  // The record leaves two bytes short of the record size for the CRLF that Line appends.
  Record() : text_(vs::kCatalogueRecordSize - 2, ' ') {}
  // Writes `s` into the 1-based columns [first, first + width), left- or right-aligned.
  void Put(std::size_t first, std::size_t width, const std::string& s, bool right = false) {
    if (s.size() > width) throw std::runtime_error("\"" + s + "\" does not fit " + Text(double(width)) + " columns");
    // Right-aligned text ends at the field's last column: "230" in 7 columns from column 16 starts
    // at index 19 and fills columns 20 to 22.
    std::size_t at = first - 1 + (right ? width - s.size() : 0);
    text_.replace(at, s.size(), s);
  }
  std::string Line() const { return text_ + "\r\n"; }

 private:
  std::string text_;
};

// The four efficiency cubics each take 4 × 13 = 52 columns, starting at 34, 86, 138 and 190. The
// quartic takes 5 × 13 = 65 columns from 242, so the sound column starts at 307, matching the
// titles in Catalogue.
std::string Row(const Model& m, const Supply& supply, const Speed& speed, double low, double high) {
  Record r;
  r.Put(1, 15, m.name);
  r.Put(16, 7, supply.voltage, true);
  r.Put(23, 7, supply.frequency, true);
  r.Put(30, 4, speed.code, true);
  std::size_t column = 34;
  for (const char* kind : {"temp-heat", "temp-cool", "enth-heat", "enth-cool"}) {
    auto e = m.efficiency.find(kind);
    if (e == m.efficiency.end()) throw std::runtime_error(m.name + ": efficiency " + kind + " is missing");
    for (double a : EfficiencyCurve(low, high, e->second[0], e->second[1])) {
      r.Put(column, 13, Coefficient(a));
      column += 13;
    }
  }
  // The fan curve is built from the speed's figures after the supply's factors are applied, so
  // each supply of a model gets its own curve.
  for (double c : AirVolumeCurve(speed.airflow * supply.airflowFactor, speed.shutOff * supply.pressureFactor)) {
    r.Put(column, 13, Coefficient(c));
    column += 13;
  }
  r.Put(307, 12, Text(speed.sound + supply.soundOffset), true);
  r.Put(319, 16, Text(m.threshold), true);
  // The reserved column is always written as 0.
  r.Put(335, 16, "0", true);
  r.Put(351, 10, Text(m.maxPressure), true);
  r.Put(361, 6, m.type, true);
  return r.Line();
}

// Header text is cut or padded to the same width as a record, so every line of the file has one
// length.
std::string HeaderLine(const std::string& s) {
  std::string line = s.substr(0, vs::kCatalogueRecordSize - 2);
  line.resize(vs::kCatalogueRecordSize - 2, ' ');
  return line + "\r\n";
}

std::string Catalogue(const Source& src, const std::string& sourceName) {
  Record titles;
  const std::pair<std::size_t, const char*> kTitles[] = {
      {1, "Model"},         {16, "Volt"},          {23, "Freq"},          {30, "Spd"},
      {34, "TempEffHeat"},  {86, "TempEffCool"},   {138, "EnthEffHeat"},  {190, "EnthEffCool"},
      {242, "AirVolume(p)"}, {307, "Sound dB"},    {319, "Threshold m3h"}, {335, "Reserved"},
      {351, "MaxPa"},       {361, "Type"}};
  // Each title is only as wide as its text and is left-aligned at the column where its field
  // starts.
  for (const auto& [column, title] : kTitles) titles.Put(column, std::string_view(title).size(), title);
  std::string out = HeaderLine("Aerivo product catalogue, written by make_catalogue from " + sourceName +
                               "; edit the source, not this file.") +
                    HeaderLine("Efficiencies in % as cubics a3..a0 of the airflow per unit (m3/h); air volume in m3/h "
                               "as a quartic c4..c0 of the external static pressure (Pa); '.' is the decimal point.") +
                    titles.Line();
  for (const auto& m : src.models) {
    if (m.speeds.empty()) throw std::runtime_error(m.name + " has no speed lines");
    // By default the range runs from the threshold to the largest supply-scaled airflow. For a
    // threshold of 50, speeds of 200 and 300, and factors of 1 and 1.1, that is 50 to 330.
    double low = m.threshold, high = 0;
    for (const auto& s : m.supplies)
      for (const auto& sp : m.speeds) high = std::max(high, sp.airflow * src.supplies.at(s).airflowFactor);
    if (m.range) low = (*m.range)[0], high = (*m.range)[1];
    // The negated test also rejects a NaN bound.
    if (!(high > low)) throw std::runtime_error(m.name + ": the efficiency range is empty");
    // Rows for a model go supply by supply, and within each supply speed by speed; the `at`
    // lookups find every supply because ReadSource already checked them.
    for (const auto& s : m.supplies)
      for (const auto& sp : m.speeds) out += Row(m, src.supplies.at(s), sp, low, high);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit codes: 2 for wrong usage, 1 for any failure caught below, 0 for success.
  if (argc != 3) {
    std::fputs("usage: make_catalogue <source> <output Model.pra>\n", stderr);
    return 2;
  }
  try {
    const std::filesystem::path sourcePath = argv[1], outPath = argv[2];
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) throw std::runtime_error(sourcePath.string() + " cannot be read");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the source's file name, not its directory, goes into the first header line and into
    // error locations.
    const std::string bytes = Catalogue(ReadSource(text, sourcePath.filename().string()), sourcePath.filename().string());

    // The loader must accept what we write; a fault here stops the build.
    vs::CatalogueError error;
    // The written bytes are parsed again with the program's own loader, so a catalogue it would
    // reject is never written to the output path.
    if (!vs::ParseCatalogue(bytes, error, outPath.filename().string())) throw std::runtime_error(error.message);

    // Through the program's one writer, so a failed run keeps the old file.
    std::filesystem::create_directories(outPath.parent_path());
    const vs::WriteResult written = vs::WriteFileAtomically(outPath.string(), bytes);
    if (!written.ok) throw std::runtime_error(written.message);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_catalogue: %s\n", e.what());
    return 1;
  }
  return 0;
}

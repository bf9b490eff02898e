// The product catalogue read from "Model.pra": one row per model, fan speed
// and power supply, with the lists derived from it (model names, power
// supplies). Read once at start-up; only the Candidate flags and the model
// list's marks change afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vs {

class Prompt;

inline constexpr std::size_t kCatalogueRecordSize = 368;  // bytes, line end included
inline constexpr std::size_t kCatalogueMaxRows = 32767;   // row indexes are 16-bit

// What the selection makes of a row's type code: exactly "0", "1" or "2", or
// another text.
enum class RowType : std::uint8_t { Zero, One, Two, Other };

struct ModelRecord {
  bool Candidate = false;     // passes the preference filter
  std::string ModelName;
  std::int32_t Voltage = 0;   // V
  std::string Frequency;      // Hz as text; "*" matches every frequency
  std::string FanSpeedCode;   // "0".."3", "10".."14"; empty: no air-volume curve
  std::string FanSpeedName;   // FanSpeedCaption(FanSpeedCode)
  // Efficiency in % as a cubic of the airflow q per unit (m3/h): a3, a2, a1, a0.
  std::array<double, 4> TempEffHeat{}, TempEffCool{}, EnthEffHeat{}, EnthEffCool{};
  // Airflow (m3/h) as a quartic of the static pressure p (Pa): c4, c3, c2, c1, c0.
  std::array<double, 5> AirVolumeCurve{};
  std::string SoundLevel;           // dB, shown unchanged
  double AirVolumeThreshold = 0;    // m3/h
  double ReservedNumber = 0;        // read, not used
  double MaxStaticPressure = 0;     // Pa
  std::string TypeCode;             // "0", "1" or "2"

  // Derived from the fields above by DeriveRowKeys (core/catalogue_keys.h),
  // so a scan over many rows compares numbers, not texts. The parser derives
  // them; code that builds or edits a row calls DeriveRowKeys itself. The
  // defaults are those of the default fields.
  RowType Type = RowType::Other;
  double TypeNumber = 0;                  // TypeCode as a number, 0 when it is none
  bool TypeNumberReadsSeparator = false;  // TypeCode's number may depend on the decimal separator
  std::uint64_t FrequencyKey = 0;         // Frequency packed into a number (FrequencyKeyOf)
};

using ProductCatalogue = std::vector<ModelRecord>;

struct ModelListEntry {
  std::int16_t Mark = 0;  // preference mark: 1 marked, 0 not
  std::string Name;
};
// Entry 0 is "ALL", then each model name in catalogue order.
using ModelList = std::vector<ModelListEntry>;

// The number of models in the list, "ALL" left out.
inline std::size_t ModelCount(const ModelList& models) { return models.empty() ? 0 : models.size() - 1; }

struct PowerSupply {
  std::string Voltage;    // "230"
  std::string Frequency;  // "50"
  std::string Label;      // "230V 50Hz"
};
// The distinct power supplies; the screens number them from 1, so entry n of
// the screens is element n - 1 here.
using PowerSupplyList = std::vector<PowerSupply>;

// "Ex. High", "High", "Low", "Ex. Low", "Speed 1".."Speed 5" for the codes
// "0".."3", "10".."14" (trimmed); empty for anything else.
std::string FanSpeedCaption(std::string_view code);

// What went wrong with a catalogue, in words that name the file, the record
// (counted from 1, headers included) and the field.
struct CatalogueError {
  std::string message;
};

// Parses the bytes of a "Model.pra". On failure nothing is returned but the
// error; a half-read catalogue is never handed out.
struct ParsedCatalogue {
  ProductCatalogue rows;
  PowerSupplyList supplies;
};
std::optional<ParsedCatalogue> ParseCatalogue(std::string_view bytes, CatalogueError& error,
                                              std::string_view fileName = "Model.pra");

// Loads "Model.pra" from `path`. A missing file shows "Search file is not
// found"; a garbled one shows what ParseCatalogue reports; one that is not a
// regular file, or longer than 32,767 rows can be, is refused with a message
// naming it, before anything is read. On failure the catalogue and list are
// left empty and false is returned.
bool LoadCatalogue(const std::string& path, ProductCatalogue& catalogue, PowerSupplyList& supplies,
                   Prompt& prompt);

// The model-name list: "ALL" then every name that differs from the row
// before it (a model split into two blocks is listed twice). Marks are 0.
ModelList BuildModelNameList(const ProductCatalogue& catalogue);

}  // namespace vs

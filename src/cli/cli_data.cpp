// The shipped data ventsizer-cli works on (see cli_data.h).
#include "cli/cli_data.h"

#include <algorithm>
#include <cctype>

#include "cli/cli_error.h"
#include "core/numbers.h"
#include "core/prompt.h"

namespace vs::cli {

// LoadProductData fills d.product; the checks then run in order: catalogue not loaded, catalogue
// with no rows, price list not ok. Each throws with status 3. File names are joined straight onto
// `folder`, so it must already end in "/".
CliData LoadCliData(const std::string& folder, Prompt& prompt, bool withPrices) {
  CliData d;
  d.folder = folder;
  const ProductLoad load =
      LoadProductData(folder, d.product, prompt, withPrices ? PriceListRead::Read : PriceListRead::Skip);
  if (!load.CatalogueLoaded) throw CliError(kExitData, "cannot use the catalogue " + folder + "Model.pra");
  if (d.product.Catalogue.empty())
    throw CliError(kExitData, "the catalogue " + folder + "Model.pra holds no rows");
  if (!load.Prices.ok)
    throw CliError(kExitData, "cannot use the price list " + folder + "Price.pra: " + load.Prices.message);
  return d;
}

namespace {

// The label is trimmed, then each byte is lowered through unsigned char, since std::tolower of a
// negative char is undefined.
std::string Folded(std::string_view s) {
  std::string out(Trim(s));
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

int PowerSupplyPosition(const PowerSupplyList& supplies, const std::string& label, const std::string& option) {
  // A blank label takes position 0, but only when the catalogue lists at least one supply; an
  // empty list is a data failure (3), not a usage one.
  if (Trim(label).empty()) {
    if (supplies.empty()) throw CliError(kExitData, "the catalogue lists no power supply");
    return 0;
  }
  // The label is folded once; each supply label is folded in the loop, so " 230v 50hz " matches
  // "230V 50Hz".
  const std::string want = Folded(label);
  // The first match wins, so two labels that fold alike always resolve to the earlier one.
  for (std::size_t i = 0; i < supplies.size(); ++i)
    if (Folded(supplies[i].Label) == want) return static_cast<int>(i);
  std::string known;
  // The known labels are quoted and joined by ", ": labels A and B give "\"A\", \"B\"" in the
  // message, which also names the refused option.
  for (const auto& s : supplies) known += (known.empty() ? "\"" : ", \"") + s.Label + "\"";
  throw UsageError(option + ": no power supply \"" + label + "\"; the catalogue lists " + known);
}

// UnknownModel gives the first name of `marks` that the catalogue's models lack, or nothing; only
// that first name is reported.
void RequireKnownModels(const CliData& data, const ModelMarks& marks) {
  if (const auto name = UnknownModel(data.product.Models, marks))
    throw UsageError("--models: the catalogue has no model \"" + *name + "\"");
}

}  // namespace vs::cli

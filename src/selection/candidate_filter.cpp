// The candidate filter: which catalogue rows the preference marks and the
// fan-speed classes allow. Run by the selection screen, selection files and
// the preference-model window before the model list is rebuilt.
#include <algorithm>
#include <vector>

#include "selection/model_performance.h"

namespace vs {
namespace {

// True when `code` is one of the comma-separated items of a group text.
bool InGroups(const FanSpeedGroups& groups, std::string_view code) {
  for (const std::string& group : groups) {
    std::string_view rest = group;
    while (!rest.empty()) {
      const std::size_t comma = rest.find(',');
      if (rest.substr(0, comma) == code) return true;
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return false;
}

}  // namespace

void ApplyModelFilters(const SelectionContext& ctx, const FanSpeedChecks& checks, FanSpeedGroups& groups) {
  groups = BuildFanSpeedGroups(checks);
  const bool all = !ctx.modelList.empty() && ctx.modelList[0].Mark == 1;

  // The marked names; a row of a marked model is a candidate whichever entry
  // marks it, so the list order does not matter.
  std::vector<std::string_view> marked;
  for (std::size_t i = 1; i < ctx.modelList.size(); ++i)
    if (ctx.modelList[i].Mark == 1) marked.push_back(ctx.modelList[i].Name);
  std::sort(marked.begin(), marked.end());

  for (ModelRecord& record : ctx.catalogue) {
    // Rows without fan speeds are always admitted, also when no model is marked.
    if (record.FanSpeedCode.empty()) {
      record.Candidate = true;
      continue;
    }
    record.Candidate = false;
    if (!all && !std::binary_search(marked.begin(), marked.end(), std::string_view(record.ModelName))) continue;
    // Plain text comparison on views: nothing here can fail, so there is no
    // failure to report.
    record.Candidate = InGroups(groups, record.FanSpeedCode);
  }
}

}  // namespace vs

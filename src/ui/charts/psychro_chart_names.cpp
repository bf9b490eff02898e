// The psychrometric chart's accessible texts (see psychro_chart_names.h).
#include "ui/charts/psychro_chart_names.h"

namespace vs {

std::string PsychroChartAccessibleName(const PhraseLookup& translate) {
  return TranslatedPhrase(translate, "Psychometric chart");
}

// The point labels are the ones the chart draws (OA, OA2, RA, SA2, SA, EA).
std::string PsychroChartAccessibleDescription(const PhraseLookup& translate) {
  auto p = [&](const char* key) { return TranslatedPhrase(translate, key); };
  return p("Dry bulb temperature") + " across, " + p("Absolute humidity") + " upwards, " + p("Relative humidity") +
         " curves. Points of the selection: OA outdoor air, OA2 pre-heated outdoor air, RA room air, SA2 supply "
         "air after the heat exchanger, SA after-heated supply air, EA exhaust air; markers show the " +
         p("Outdoor air load") + " and the " + p("Aerivo heat recovery") +
         ". The selection window shows the values of the points; " + p("Psychromelric Points") +
         " shows the air state under the pointer.";
}

}  // namespace vs

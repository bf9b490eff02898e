/*
 * Composes the short texts both reports share: a numbered heading, a title with each doubled
 * ampersand undone, and the model-and-count line.
 */
#include "reports/content/report_text.h"

namespace vs {

std::string Numbered(int number, std::string_view title) {
  return std::to_string(number) + "." + std::string(title);
}

std::string ModelAndFanSpeedTitle(std::string title) {
  for (std::size_t at = title.find("&&"); at != std::string::npos; at = title.find("&&", at + 1))
    title.replace(at, 2, "&");
  return title;
}

std::string UnitsText(std::string_view model, std::int64_t count) {
  return std::string(model) + " x " + std::to_string(count) + " unit";
}

}  // namespace vs

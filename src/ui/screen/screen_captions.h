// A window's captions: its caption table (objectName to English design
// text) answered through the phrase lookup in force, with the captions the
// window's rules set at run time (unit captions, currency symbols) taking
// precedence. Every screen model answers Caption(objectName) through one of
// these, so a language reaches labels, drawn texts and accessible names
// alike.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/screen/phrase_lookup.h"
#include "ui/screen/result_row.h"

namespace vs {

class ScreenCaptions {
 public:
  // A caption the window's rules set now; nullopt leaves the table's.
  using RunTimeCaption = std::function<std::optional<std::string>(std::string_view objectName)>;

  ScreenCaptions(std::span<const vs::Caption> table, PhraseLookup phrases, RunTimeCaption runTime = {})
      : table_(table), phrases_(std::move(phrases)), runTime_(std::move(runTime)) {}

  std::span<const vs::Caption> Table() const { return table_; }
  const PhraseLookup& Phrases() const { return phrases_; }

  // The run-time caption of the control, else its design text through the
  // phrase lookup (window captions and menus keep theirs); empty for a name
  // the table lacks.
  std::string Caption(std::string_view objectName) const;
  // The design text, untranslated; nullopt for a name the table lacks.
  std::optional<std::string_view> DesignText(std::string_view objectName) const;
  // A phrase in the language in force.
  std::string Phrase(std::string_view key) const { return phrases_(key); }

 private:
  std::span<const vs::Caption> table_;
  PhraseLookup phrases_;
  RunTimeCaption runTime_;
};

}  // namespace vs

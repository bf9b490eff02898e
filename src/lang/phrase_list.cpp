// Phrase list reading and lookup.
#include "lang/phrase_list.h"

#include "core/file_reader.h"

namespace vs {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Splits decoded text into fields. Double quotes, commas and line ends are
// ASCII, never part of a longer UTF-8 character, so byte scanning is safe.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : t_(text) {}

  // Reads the next field; false at the end of the input.
  bool Next(std::string& field) {
    for (;;) {
      while (p_ < t_.size() && IsBlank(t_[p_])) ++p_;
      if (p_ >= t_.size()) {
        if (!afterComma_) return false;
        afterComma_ = false;
        field.clear();
        return true;
      }
      if (IsLineEnd(t_[p_]) && !afterComma_) {
        SkipLineEnd();  // an empty line: no field
        continue;
      }
      break;
    }
    field.clear();
    if (t_[p_] == '"') {
      std::size_t close = t_.find('"', p_ + 1);
      if (close == std::string_view::npos) close = t_.size();
      field.assign(t_.substr(p_ + 1, close - p_ - 1));
      p_ = close < t_.size() ? close + 1 : close;
      while (p_ < t_.size() && t_[p_] != ',' && !IsLineEnd(t_[p_])) ++p_;
    } else {
      std::size_t start = p_;
      while (p_ < t_.size() && t_[p_] != ',' && !IsLineEnd(t_[p_])) ++p_;
      std::size_t end = p_;
      while (end > start && IsBlank(t_[end - 1])) --end;
      field.assign(t_.substr(start, end - start));
    }
    afterComma_ = p_ < t_.size() && t_[p_] == ',';
    if (afterComma_) {
      ++p_;
    } else {
      SkipLineEnd();
    }
    return true;
  }

 private:
  // Consumes one line end: CR LF, LF or a lone CR.
  void SkipLineEnd() {
    if (p_ < t_.size() && t_[p_] == '\r') ++p_;
    if (p_ < t_.size() && t_[p_] == '\n') ++p_;
  }

  std::string_view t_;
  std::size_t p_ = 0;
  bool afterComma_ = false;  // the last field ended at a comma
};

}  // namespace

PhraseList ParsePhraseList(std::string_view bytes, const CodePage& codePage) {
  const std::string text = codePage.Decode(bytes);
  FieldReader reader(text);
  PhraseList list;
  std::string key, value;
  while (reader.Next(key)) {
    if (!reader.Next(value)) value = key;
    list.push_back({key, value});
  }
  return list;
}

PhraseListFile ReadPhraseListFile(const std::string& path, const CodePage& codePage) {
  PhraseListFile out;
  ReadResult file = ReadWholeFile(path, kMaxPhraseListBytes);
  if (file.ok()) {
    out.phrases = ParsePhraseList(file.bytes, codePage);
  } else if (file.status == ReadStatus::Missing) {
    out.missing = true;
  } else {
    out.problem = "The phrase list " + file.message + ".";
  }
  return out;
}

PhraseList ReadPhraseList(const std::string& path, const CodePage& codePage) {
  return ReadPhraseListFile(path, codePage).phrases;
}

std::string TranslatePhrase(const PhraseList& phrases, std::string_view key) {
  for (const Phrase& p : phrases)
    if (p.Key == key) return p.Text;
  return std::string(key);
}

}  // namespace vs

// fill_template TEMPLATE OUTPUT [--tidy] [CELL=VALUE]... [--picture=CELL,LEFT,TOP,WIDTH,HEIGHT,FILE.png]...
//
// Writes TEMPLATE filled to OUTPUT. A VALUE that reads whole as a number
// ("12.5", "-3e2") is written as a number, anything else as text; a leading
// apostrophe forces text ("'0012"). A picture's LEFT and TOP are points from
// CELL's upper left corner, WIDTH and HEIGHT its size in points. --tidy
// renames the first sheet without its "idx0" and deletes the others.
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "reports/xlsx/template_filler.h"

namespace {

bool ReadFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  *bytes = text.str();
  return true;
}

bool WholeNumber(std::string_view text, double* value) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(*value);
}

bool ParseCell(std::string_view arg, vs::ReportCell* cell) {
  const std::size_t eq = arg.find('=');
  if (eq == std::string_view::npos) return false;
  const auto at = vs::ParseCellName(arg.substr(0, eq));
  if (!at) return false;
  std::string_view value = arg.substr(eq + 1);
  cell->at = *at;
  if (!value.empty() && value.front() == '\'') {
    cell->text = std::string(value.substr(1));
  } else if (WholeNumber(value, &cell->number)) {
    cell->isNumber = true;
    cell->text = std::string(value);
  } else {
    cell->text = std::string(value);
  }
  return true;
}

bool ParsePicture(std::string_view argument, vs::SheetPicture* picture) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in{std::string(argument)};
  while (fields.size() < 5 && std::getline(in, field, ',')) fields.push_back(field);
  std::string path;
  std::getline(in, path);  // the file name may hold commas
  if (fields.size() != 5 || path.empty()) return false;
  const auto at = vs::ParseCellName(fields[0]);
  double n[4];
  for (int i = 0; i < 4; ++i) {
    if (!WholeNumber(fields[i + 1], &n[i])) return false;
  }
  if (!at || !ReadFile(path, &picture->png)) return false;
  *picture = vs::SheetPicture{*at, n[0], n[1], n[2], n[3], picture->png};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: fill_template TEMPLATE OUTPUT [--tidy] [CELL=VALUE]... "
                 "[--picture=CELL,LEFT,TOP,WIDTH,HEIGHT,FILE.png]...\n";
    return 2;
  }
  std::string templateBytes;
  if (!ReadFile(argv[1], &templateBytes)) {
    std::cerr << "fill_template: cannot read " << argv[1] << "\n";
    return 1;
  }
  vs::TemplateFill fill;
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    vs::ReportCell cell;
    vs::SheetPicture picture;
    if (arg == "--tidy") {
      fill.tidySheets = true;
    } else if (arg.substr(0, 10) == "--picture=") {
      if (!ParsePicture(arg.substr(10), &picture)) {
        std::cerr << "fill_template: not a picture (or its file cannot be read): " << arg << "\n";
        return 2;
      }
      fill.pictures.push_back(std::move(picture));
    } else if (ParseCell(arg, &cell)) {
      fill.cells.push_back(std::move(cell));
    } else {
      std::cerr << "fill_template: not CELL=VALUE: " << arg << "\n";
      return 2;
    }
  }
  const vs::FillResult result = vs::FillTemplate(templateBytes, fill);
  if (!result.ok) {
    std::cerr << "fill_template: " << result.message << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out.write(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()));
  if (!out.flush()) {
    std::cerr << "fill_template: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}

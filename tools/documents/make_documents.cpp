// make_documents: writes the PDF documents laid beside the programs, the
// selection, calculation and language converter user guides from their
// Markdown sources and one specification sheet per model and frequency of
// the catalogue. Run by the build.
//
//   make_documents <Model.pra> <selection guide.md> <calculation guide.md> <convert guide.md>
//                  <output folder> <stamp file> [<preview folder>]
//
// The stamp lists the sheets written, one name a line; sheets listed by the
// previous stamp that the catalogue no longer calls for are removed. With a
// preview folder, every page is also written there as a PNG image.
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/documents.h"
#include "core/atomic_file.h"
#include "core/catalogue.h"
#include "core/file_reader.h"
#include "guide_document.h"
#include "page_output.h"
#include "sheet_groups.h"
#include "spec_sheet.h"

namespace {

constexpr std::uint64_t kMaxSourceBytes = 64u << 20;

int Fail(const std::string& message) {
  std::fprintf(stderr, "make_documents: %s\n", message.c_str());
  return 1;
}

QString PreviewBase(const std::string& folder, const std::string& name) {
  if (folder.empty()) return {};
  const std::string stem = name.substr(0, name.rfind('.'));
  return QString::fromStdString((std::filesystem::path(folder) / stem).string());
}

std::set<std::string> StampedNames(const std::string& stampPath) {
  std::set<std::string> names;
  const vs::ReadResult stamp = vs::ReadWholeFile(stampPath, kMaxSourceBytes);
  std::istringstream lines(stamp.bytes);
  for (std::string line; std::getline(lines, line);)
    if (vs::IsPlainFileName(line)) names.insert(line);
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 7 && argc != 8)
    return Fail(
        "usage: make_documents <Model.pra> <selection guide.md> <calculation guide.md> <convert guide.md> "
        "<output folder> <stamp file> [<preview folder>]");
  const std::string cataloguePath = argv[1];
  const std::string guidePath = argv[2];
  const std::string calculationGuidePath = argv[3];
  const std::string convertGuidePath = argv[4];
  const std::filesystem::path outFolder = argv[5];
  const std::string stampPath = argv[6];
  const std::string previews = argc == 8 ? argv[7] : "";
  if (!previews.empty()) std::filesystem::create_directories(previews);

  const vs::ReadResult catalogueFile = vs::ReadWholeFile(cataloguePath, kMaxSourceBytes);
  if (!catalogueFile.ok()) return Fail(catalogueFile.message);
  vs::CatalogueError error;
  const auto parsed = vs::ParseCatalogue(catalogueFile.bytes, error, cataloguePath);
  if (!parsed) return Fail(error.message);
  const vs::ReadResult guide = vs::ReadWholeFile(guidePath, kMaxSourceBytes);
  if (!guide.ok()) return Fail(guide.message);
  const vs::ReadResult calculationGuide = vs::ReadWholeFile(calculationGuidePath, kMaxSourceBytes);
  if (!calculationGuide.ok()) return Fail(calculationGuide.message);
  const vs::ReadResult convertGuide = vs::ReadWholeFile(convertGuidePath, kMaxSourceBytes);
  if (!convertGuide.ok()) return Fail(convertGuide.message);

  const struct {
    std::string name;
    const vs::ReadResult& source;
    QString title;
  } guides[] = {
      {vs::SelectionHelpName(), guide, QStringLiteral("Aerivo Selection - User guide")},
      {vs::CalculationHelpName(), calculationGuide, QStringLiteral("Aerivo Economical Calculation - User guide")},
      // The name Convert's help entry opens beside it (a test holds the two together).
      {"Convert.PDF", convertGuide, QStringLiteral("Language convert - User guide")},
  };
  for (const auto& g : guides) {
    docs::PageOutput out(g.title, PreviewBase(previews, g.name));
    docs::AddGuidePages(QString::fromStdString(g.source.bytes), g.title, out);
    if (auto failed = out.Save((outFolder / g.name).string()); !failed.empty()) return Fail(failed);
  }

  // A model without fan curves takes any air volume; its efficiency curves
  // are drawn over the air volumes of the whole range.
  double rangeTop = 0;
  for (const vs::ModelRecord& r : parsed->rows) rangeTop = std::max(rangeTop, docs::CurveAirVolume(r, 0));

  std::vector<std::string> written;
  for (const docs::SheetGroup& group : docs::GroupSheets(parsed->rows)) {
    const std::string name = vs::SpecificationSheetName(group.model, group.frequency);
    if (!vs::IsPlainFileName(name)) {
      // The program never opens such a name either; say so and go on.
      std::fprintf(stderr, "make_documents: no sheet for model \"%s\": its name cannot be a file name\n",
                   group.model.c_str());
      continue;
    }
    docs::PageOutput out(QString::fromStdString(group.model + " - Specification sheet"), PreviewBase(previews, name));
    docs::AddSpecificationSheet(group, rangeTop, out);
    if (auto failed = out.Save((outFolder / name).string()); !failed.empty()) return Fail(failed);
    written.push_back(name);
  }

  for (const std::string& old : StampedNames(stampPath)) {
    if (std::find(written.begin(), written.end(), old) == written.end()) {
      std::error_code ignored;
      std::filesystem::remove(outFolder / old, ignored);
    }
  }
  std::string stamp;
  for (const std::string& name : written) stamp += name + "\n";
  if (const vs::WriteResult w = vs::WriteFileAtomically(stampPath, stamp); !w) return Fail(w.message);
  return 0;
}

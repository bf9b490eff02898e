/*
 * Turns report content into files. FillReport reads the template, paints each picture as PNG and
 * has FillTemplate write cells and pictures into it. ReportPrinter::Print removes copies older
 * than a day, saves a new copy in the output folder and opens it with a spreadsheet program. It
 * tells the user through the prompt when a step fails. WritePdfReport reads the template's sheet
 * layout and writes the PDF to a given path.
 */
#include "reports/report_printer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/clock.h"
#include "app/document_opener.h"
#include "core/prompt.h"
#include "reports/report_pictures.h"
#include "reports/xlsx/sheet_layout.h"
#include "reports/xlsx/template_filler.h"

namespace vs {

namespace fs = std::filesystem;

namespace {

// Copies whose last write is more than 86400 seconds old are removed.
constexpr std::time_t kCopyLifetime = 24 * 60 * 60;  // seconds

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The whole file, or the reason it cannot be read.
bool ReadWhole(const std::string& path, std::string& bytes, std::string& reason) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    reason = fs::exists(path, error) ? "It is not a file." : "No such file or directory.";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) {
    reason = "It could not be read.";
    return false;
  }
  bytes = std::move(all).str();
  return true;
}

std::string TemplatePath(const std::string& folder, const std::string& name) {
  return (fs::path(folder) / name).string();
}

}  // namespace

FilledReport FillReport(const ReportContent& content, const ReportSources& sources,
                        const std::string& templateFolder) {
  // On failure only message is set, naming the template's full path.
  FilledReport result;
  const std::string path = TemplatePath(templateFolder, content.templateName);
  std::string bytes, reason;
  if (!ReadWhole(path, bytes, reason)) {
    result.message = "The report template " + Quoted(path) + " cannot be read. " + reason;
    return result;
  }
  TemplateFill fill;
  fill.cells = content.cells;
  fill.tidySheets = content.tidySheets;
  // Each picture is painted at its pixel size and placed with its anchor, offsets and size in
  // points.
  for (const ReportPicture& picture : content.pictures) {
    const QByteArray png = ReportPicturePng(picture, sources);
    fill.pictures.push_back(SheetPicture{picture.anchor, picture.left, picture.top, picture.width, picture.height,
                                         std::string(png.constData(), static_cast<std::size_t>(png.size()))});
  }
  FillResult filled = FillTemplate(bytes, fill);
  if (!filled.ok) {
    result.message = "The report template " + Quoted(path) + " cannot be filled. " + filled.message;
    return result;
  }
  result.ok = true;
  result.bytes = std::move(filled.bytes);
  return result;
}

ReportPrinter::ReportPrinter(Prompt& prompt, DocumentOpener& opener, const Clock& clock, std::string templateFolder,
                             std::string outputFolder)
    : prompt_(prompt),
      opener_(opener),
      clock_(clock),
      templateFolder_(std::move(templateFolder)),
      outputFolder_(std::move(outputFolder)) {}

// Filling comes first, so a bad template creates no folder, and old copies are removed before a
// name is chosen. An empty return means the user has already been told why.
std::string ReportPrinter::Print(const ReportContent& content, const ReportSources& sources) {
  const FilledReport filled = FillReport(content, sources, templateFolder_);
  if (!filled.ok) {
    prompt_.Tell(filled.message);
    return {};
  }
  std::error_code error;
  fs::create_directories(outputFolder_, error);
  if (error) {
    prompt_.Tell("The report cannot be written to the folder " + Quoted(outputFolder_) + ". " + error.message() +
                 ".");
    return {};
  }
  RemoveOldCopies();
  const std::string path = FreshName(content.templateName);
  const WriteResult written = WriteFileAtomically(path, filled.bytes);
  if (!written) {
    prompt_.Tell(written.message);
    return {};
  }
  // The path is returned whatever the opener does; the message is for the opener to show when no
  // program opens the file.
  opener_.OpenWith(path, "No spreadsheet program opens the report " + Quoted(path) +
                             ". Install LibreOffice Calc, or another program that opens \".xltx\" templates.");
  return path;
}

WriteResult ReportPrinter::SavePdf(const ReportContent& content, const ReportSources& sources,
                                   const PdfReportOptions& options, const std::string& path) {
  return WritePdfReport(content, sources, templateFolder_, options, path);
}

// Unlike FillReport, this sets reason as well as message, and it makes no PNGs, because the PDF
// paints its own pictures.
WriteResult WritePdfReport(const ReportContent& content, const ReportSources& sources,
                           const std::string& templateFolder, const PdfReportOptions& options,
                           const std::string& path) {
  const std::string templatePath = TemplatePath(templateFolder, content.templateName);
  std::string bytes, reason;
  WriteResult failed;
  if (!ReadWhole(templatePath, bytes, reason)) {
    failed.reason = reason;
    failed.message = "The report template " + Quoted(templatePath) + " cannot be read. " + reason;
    return failed;
  }
  std::string why;
  const std::optional<SheetLayout> layout = ReadSheetLayout(bytes, &why);
  if (!layout) {
    failed.reason = why;
    failed.message = "The report template " + Quoted(templatePath) + " cannot be read. " + why;
    return failed;
  }
  const QByteArray pdf = PdfReport(content, sources, *layout, options);
  return WriteFileAtomically(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

// For "Selection.xltx" the names run "Selection-YYYYMMDD-HHMMSS.xltx", then "-2", "-3" and so on
// before the extension while a name is taken. The first name exists reports as absent ends the
// loop, and exists also reports false on an error.
std::string ReportPrinter::FreshName(const std::string& templateName) const {
  // The spreadsheet program opens the copy as an untitled workbook, so the
  // name only has to be new: the template's name, the time and a counter.
  const std::string stem = fs::path(templateName).stem().string();
  const std::string extension = fs::path(templateName).extension().string();
  const std::time_t now = clock_.Now();
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  for (int n = 1;; ++n) {
    const std::string name = stem + "-" + stamp + (n > 1 ? "-" + std::to_string(n) : "") + extension;
    const fs::path path = fs::path(outputFolder_) / name;
    std::error_code error;
    if (!fs::exists(path, error)) return path.string();
  }
}

// Removes only regular files ending in ".xltx" whose last write is more than a day old. An entry
// whose time cannot be read is skipped, and a failed removal is passed over.
void ReportPrinter::RemoveOldCopies() const {
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(outputFolder_, error), end; !error && it != end; it.increment(error)) {
    const fs::directory_entry& entry = *it;
    if (!entry.is_regular_file(error) || entry.path().extension() != ".xltx") continue;
    const auto written = entry.last_write_time(error);
    if (error) continue;
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - written).count();
    if (age > kCopyLifetime) fs::remove(entry.path(), error);
  }
}

}  // namespace vs

// Reading and writing "Price.pra" record by record, with explicit
// little-endian field readers and writers.
#include "economics/price_list.h"

#include <bit>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/atomic_file.h"
#include "core/codepage.h"
#include "core/file_reader.h"

namespace vs {

namespace {

// Fixed part of a record: five 16-bit fields, two 16-bit lengths, three doubles.
constexpr std::size_t kFixedBytes = 10 + 2 + 2 + 24;

std::uint16_t GetU16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    (static_cast<unsigned char>(b[at + 1]) << 8));
}
std::int16_t GetI16(std::string_view b, std::size_t at) { return static_cast<std::int16_t>(GetU16(b, at)); }
double GetF64(std::string_view b, std::size_t at) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return std::bit_cast<double>(v);
}

void PutU16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
void PutI16(std::string& out, std::int16_t v) { PutU16(out, static_cast<std::uint16_t>(v)); }
void PutF64(std::string& out, double d) {
  std::uint64_t v = std::bit_cast<std::uint64_t>(d);
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// One record's fields, or nothing when its lengths run past the record.
std::optional<PriceEntry> DecodeRecord(std::string_view rec) {
  PriceEntry e;
  e.ShowSensible = GetI16(rec, 0);
  e.UseDefaultSensible = GetI16(rec, 2);
  e.UseDefaultConventional = GetI16(rec, 4);
  e.PercentSensible = GetI16(rec, 6);
  e.PercentConventional = GetI16(rec, 8);
  std::size_t l1 = GetU16(rec, 10);
  if (12 + l1 + 2 > rec.size()) return std::nullopt;
  std::size_t l2 = GetU16(rec, 12 + l1);
  if (kFixedBytes + l1 + l2 > rec.size()) return std::nullopt;
  const CodePage& cp = CodePage::System();
  e.CurrencySymbol = cp.Decode(rec.substr(12, l1));
  e.ModelName = cp.Decode(rec.substr(14 + l1, l2));
  std::size_t at = 14 + l1 + l2;
  e.AerivoPrice = GetF64(rec, at);
  e.SensiblePrice = GetF64(rec, at + 8);
  e.ConventionalPrice = GetF64(rec, at + 16);
  return e;
}

// The 128 bytes of a record (zero filler), or nothing when the texts do not
// fit; `needed` tells how many bytes they would take.
std::optional<std::string> EncodeRecord(const PriceEntry& e, std::size_t& needed) {
  const CodePage& cp = CodePage::System();
  std::string symbol = cp.Encode(e.CurrencySymbol);
  std::string name = cp.Encode(e.ModelName);
  needed = kFixedBytes + symbol.size() + name.size();
  if (needed > kPriceRecordSize) return std::nullopt;
  std::string out;
  out.reserve(kPriceRecordSize);
  PutI16(out, e.ShowSensible);
  PutI16(out, e.UseDefaultSensible);
  PutI16(out, e.UseDefaultConventional);
  PutI16(out, e.PercentSensible);
  PutI16(out, e.PercentConventional);
  PutU16(out, static_cast<std::uint16_t>(symbol.size()));
  out += symbol;
  PutU16(out, static_cast<std::uint16_t>(name.size()));
  out += name;
  PutF64(out, e.AerivoPrice);
  PutF64(out, e.SensiblePrice);
  PutF64(out, e.ConventionalPrice);
  out.resize(kPriceRecordSize, '\0');
  return out;
}

// Everything but the name, which is the entry's key.
void CopyFields(const PriceEntry& from, PriceEntry& to) {
  std::string name = std::move(to.ModelName);
  to = from;
  to.ModelName = std::move(name);
}

// The most a price list can hold: one record per model-list entry, whose
// indexes are 16-bit, however often the list was saved longer before.
constexpr std::uint64_t kPriceFileMaxBytes = (kCatalogueMaxRows + 1) * kPriceRecordSize;

std::string EntryLabel(const PriceTable& table, std::size_t k) {
  if (k == 0) return "entry 0 (currency symbol \"" + table[0].CurrencySymbol + "\")";
  return "entry " + std::to_string(k) + " (" + table[k].ModelName + ")";
}

}  // namespace

PriceTable SizePriceTable(const ModelList& models) {
  PriceTable table(models.empty() ? 1 : models.size());
  for (std::size_t k = 1; k < models.size(); ++k) table[k].ModelName = models[k].Name;
  return table;
}

PriceFileResult LoadPriceFile(const std::string& path, PriceTable& table) {
  ReadResult file = ReadWholeFile(path, kPriceFileMaxBytes);
  if (file.status == ReadStatus::Missing) return {};  // no price list yet: prices stay as they are
  if (!file.ok()) return {false, "The price list \"" + path + "\" could not be read: " + file.reason + "."};
  const std::string& bytes = file.bytes;

  // Whole records only; a partial last record is ignored.
  std::vector<std::optional<PriceEntry>> records;
  for (std::size_t at = 0; at + kPriceRecordSize <= bytes.size(); at += kPriceRecordSize)
    records.push_back(DecodeRecord(std::string_view(bytes).substr(at, kPriceRecordSize)));

  if (!records.empty() && records[0] && !table.empty()) CopyFields(*records[0], table[0]);

  // The first sound record per name, record 1 included.
  std::unordered_map<std::string, std::size_t> firstByName;
  for (std::size_t r = 0; r < records.size(); ++r)
    if (records[r]) firstByName.emplace(records[r]->ModelName, r);
  for (std::size_t k = 1; k < table.size(); ++k) {
    auto it = firstByName.find(table[k].ModelName);
    if (it != firstByName.end()) CopyFields(*records[it->second], table[k]);
  }
  return {};
}

PriceFileResult SavePriceFile(const std::string& path, const PriceTable& table) {
  std::string out;
  out.reserve(table.size() * kPriceRecordSize);
  for (std::size_t k = 0; k < table.size(); ++k) {
    std::size_t needed = 0;
    auto rec = EncodeRecord(table[k], needed);
    if (!rec)
      return {false, "The price list was not saved: the texts of " + EntryLabel(table, k) + " need " +
                         std::to_string(needed) + " bytes of a " + std::to_string(kPriceRecordSize) +
                         "-byte record." + (k == 0 ? " Use a shorter currency symbol." : "")};
    out += *rec;
  }

  // Records of an older, longer list stay behind the new ones.
  ReadResult old = ReadWholeFile(path, kPriceFileMaxBytes);
  if (!old.ok() && old.status != ReadStatus::Missing)
    return {false, "The price list \"" + path + "\" could not be read before saving: " + old.reason + "."};
  if (old.bytes.size() > out.size()) out.append(old.bytes, out.size());

  WriteResult written = WriteFileAtomically(path, out);
  if (!written) return {false, "The price list could not be saved to \"" + path + "\": " + written.reason + "."};
  return {};
}

}  // namespace vs

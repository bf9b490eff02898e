// The room file's records read one at a time: a source that gives its bytes
// in small pieces reads as the whole text does (the pieces may split a
// byte-order mark, a CRLF or a doubled quote), and a record that would grow
// without end is refused while the records after it are still read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "cli/csv.h"
#include "cli/csv_reader.h"

namespace vs::cli {
namespace {

// Every record and error, read from `text` given `piece` bytes at a time.
CsvParseResult ReadInPieces(std::string_view text, std::size_t piece) {
  CsvReader reader([text, piece](char* to, std::size_t size) mutable {
    const std::size_t n = std::min({size, piece, text.size()});
    text.copy(to, n);
    text.remove_prefix(n);
    return n;
  });
  return ReadAllRecords(reader);
}

TEST(CsvReader, PiecesOfAnySizeReadAsTheWholeText) {
  const std::string_view texts[] = {
      "\xEF\xBB\xBFroom,persons\r\n\"Office, 2nd floor\",12\r\n\"He said \"\"hi\"\"\",3\n\"two\nlines\",4",
      "a,b\n\"x\"y,2\n3,4\n\r\n  \n\"open,5\n6,7\n",
      "\xEF\xBB",  // a cut byte-order mark is text
      "x\ry,\"q\"\r,z\n",
  };
  for (std::string_view text : texts) {
    const CsvParseResult whole = ReadInPieces(text, text.size() + 1);
    for (std::size_t piece : {1u, 2u, 3u, 7u}) {
      SCOPED_TRACE(std::string(text) + " in pieces of " + std::to_string(piece));
      const CsvParseResult got = ReadInPieces(text, piece);
      ASSERT_EQ(got.records.size(), whole.records.size());
      for (std::size_t i = 0; i < got.records.size(); ++i) {
        EXPECT_EQ(got.records[i].line, whole.records[i].line);
        EXPECT_EQ(got.records[i].fields, whole.records[i].fields);
      }
      EXPECT_EQ(got.errors, whole.errors);
    }
  }
  EXPECT_EQ(ParseCsv(texts[0]).records.at(0).fields.at(0), "room");
}

TEST(CsvReader, AnOverlongRecordIsRefusedAndReadingGoesOn) {
  const std::string text = "a,b\n" + std::string(CsvReader::kMaxRecordBytes, 'x') + ",y\n1,2\n";
  const CsvParseResult r = ReadInPieces(text, 4096);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].first, 2u);
  EXPECT_EQ(r.errors[0].second, "the record is longer than 1048576 bytes");
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.records[1].line, 3u);
  EXPECT_EQ(r.records[1].fields, (std::vector<std::string>{"1", "2"}));
}

}  // namespace
}  // namespace vs::cli

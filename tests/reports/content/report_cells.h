// Reading a report's cells in a test: a text or a number at a cell name,
// with a failure when the cell is missing or of the other kind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "reports/content/report_content.h"

namespace vs::test {

inline std::string TextAt(const ReportContent& report, std::string_view cell) {
  const ReportCell* c = report.Find(cell);
  EXPECT_NE(c, nullptr) << cell;
  if (!c) return {};
  EXPECT_FALSE(c->isNumber) << cell << " holds a number";
  return c->text;
}

inline double NumberAt(const ReportContent& report, std::string_view cell) {
  const ReportCell* c = report.Find(cell);
  EXPECT_NE(c, nullptr) << cell;
  if (!c) return -99999;
  EXPECT_TRUE(c->isNumber) << cell << " holds a text";
  return c->number;
}

// The text a reader sees in the cell, a number's too; empty when missing.
inline std::string ShownAt(const ReportContent& report, std::string_view cell) {
  const ReportCell* c = report.Find(cell);
  EXPECT_NE(c, nullptr) << cell;
  return c ? c->text : std::string();
}

}  // namespace vs::test

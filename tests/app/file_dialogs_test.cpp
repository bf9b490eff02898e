// The extension rule the screens put ".aer" and ".cal" on a chosen path with.
#include "app/file_dialogs.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

TEST(BaseForExtensionTest, CutsAfterTheLastDotOfTheName) {
  const struct {
    const char* path;
    const char* base;
  } cases[] = {
      {"/data/plant.aer", "/data/plant."},
      {"/data/plant", "/data/plant."},
      {"/data/archive.old.aer", "/data/archive.old."},
      {"archive.old.aer", "archive.old."},
      {"/data/my.files/plant", "/data/my.files/plant."},  // a dot of a folder is no extension
      {"C:\\my.files\\plant", "C:\\my.files\\plant."},
      {"C:plant", "C:plant."},
      {"C:\\Data\\plant.aer", "C:\\Data\\plant."},
      {"  /data/plant.dat  ", "/data/plant."},              // blanks trimmed
      {"/data/plant.", "/data/plant."},
      {".aer", ".aer."},  // the first character is never an extension's dot
      {"a", "a."},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BaseForExtension(c.path), c.base) << '"' << c.path << '"';
}

TEST(WithPdfExtension, AddsItOnlyWhenMissing) {
  const struct {
    const char* path;
    const char* pdf;
  } cases[] = {{"/data/plant", "/data/plant.pdf"}, {"/data/plant.pdf", "/data/plant.pdf"},
               {"/data/Plant.PDF", "/data/Plant.PDF"}, {"/data/plant.aer", "/data/plant.aer.pdf"},
               {"pdf", "pdf.pdf"}};
  for (const auto& c : cases) EXPECT_EQ(WithPdfExtension(c.path), c.pdf) << c.path;
}

}  // namespace
}  // namespace vs

// Zips for the filler's tests, built and read with QuaZip directly so the
// tests do not lean on the filler's own packing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace vs::test {

using ZipParts = std::vector<std::pair<std::string, std::string>>;  // name, bytes, in order

std::string MakeZip(const ZipParts& parts);
// Every entry by name; empty for bytes that are not a zip.
std::map<std::string, std::string> UnZip(const std::string& bytes);
std::string ReadDistFile(const std::string& relative);  // from the programs' folder of the build

// Parses `text`, failing the running test when it is not well-formed.
void ParseInto(const std::string& text, pugi::xml_document* doc);

// A small PNG (a few pixels), for the pictures' tests.
std::string TinyPng();

}  // namespace vs::test

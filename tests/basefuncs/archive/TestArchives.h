// Archives made and taken apart in memory, with names and damage that no zip program would give them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "basefuncs/archive/ZipFormat.h"

namespace keelhall {

// Names, as an archive stores them, with their contents.
using TContents = std::vector<std::pair<std::string, std::string>>;

std::string MakeZip(const TContents& contents, std::string_view password = {}, uint16_t flags = 0);
TContents ReadZip(std::string_view zip, std::string_view password = {});

// The archive without its central directory and end record.
std::string CutDirectory(const std::string& zip);

// Bytes that do not compress.
std::string Noise(size_t size);

}  // namespace keelhall

// Where a test finds the built binaries and its data files. Its current folder is an empty one of its own.
#pragma once

#include <filesystem>

namespace keelhall {

std::filesystem::path TestProgramPath();

// A program or DLL of this build, by file name.
std::filesystem::path BinaryPath(const std::filesystem::path& name);

// A file that keelhall_add_test lists under DATA, by file name.
std::filesystem::path TestDataPath(const std::filesystem::path& name);

}  // namespace keelhall

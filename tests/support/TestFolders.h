// Where a test finds the built binaries and its data files. Its current folder is an empty one of its own.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace keelhall {

std::filesystem::path TestProgramPath();

// A program or DLL of this build, by file name.
std::filesystem::path BinaryPath(const std::filesystem::path& name);

// A file that keelhall_add_test lists under DATA, by file name.
std::filesystem::path TestDataPath(const std::filesystem::path& name);

using TNames = std::set<std::wstring>;

// The files and folders directly in a folder.
TNames NamesIn(std::wstring_view folder = L".");

}  // namespace keelhall

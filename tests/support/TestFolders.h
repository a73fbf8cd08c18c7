// Where a test finds the built binaries and its data files. Its current folder is an empty one of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace keelhall {

// The test program as built, also while it runs from a folder of its own.
std::filesystem::path TestProgramPath();

// A program or DLL of this build, by file name: the one beside the running program, else the one as built.
std::filesystem::path BinaryPath(const std::filesystem::path& name);

// A file that keelhall_add_test lists under DATA, by file name.
std::filesystem::path TestDataPath(const std::filesystem::path& name);

// Where each test process makes its folders.
std::filesystem::path ScratchRoot();
// A new empty folder there, named after the process, the kind and a count.
std::filesystem::path NewScratchFolder(std::string_view kind = "");

// For a program of keelhall_add_test's OWN_PROGRAM_FOLDER: runs it once more, with the same arguments, from a
// folder that holds a copy of the program and of this build's DLLs, so that what the library keeps beside the
// program (its work folders, its daily logs) belongs to this process alone. Answers that run's exit code;
// nothing where the program is to run as it is.
std::optional<int> RunFromOwnProgramFolder();

using TNames = std::set<std::wstring>;

// The files and folders directly in a folder.
TNames NamesIn(std::wstring_view folder = L".");

}  // namespace keelhall

// Work on whole folder trees. A blank path names no folder here, least of all the root of the drive.
#pragma once

#include <string_view>

#include "keelhall/f_ArgumentIntf.h"

namespace keelhall {

// These delete the folder through the shell and log a failure. The second shows no progress window and gives
// the shell's code, 0 for success. A path with a "?" is refused.
void DeleteDirFull(std::wstring_view path);
int DeleteDirFullEx(std::wstring_view path);

// Deletes what it can inside the folder. A junction or link is removed without being entered.
void ClearDir(std::wstring_view path, bool recursive);

// Copies the files that have no attribute but "archive", creating both folders where they are missing. False
// when anything could not be copied; nothing is when `dest` lies inside `source`. A link that leads back into
// the tree being copied, or to a folder that holds it, is passed over.
bool CopyDir(std::wstring_view source, std::wstring_view dest);

// Adds the paths of the matching files, those of a folder before those of its subfolders.
void FindFiles(std::wstring_view folder, IStringsInf& list, std::wstring_view mask);

}  // namespace keelhall

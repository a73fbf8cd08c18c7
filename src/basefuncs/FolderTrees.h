// Work on whole folder trees. A blank path names no folder here, least of all the root of the drive.
#pragma once

#include <string_view>

#include "keelhall/f_ArgumentIntf.h"

namespace keelhall {

// A link in a tree is treated as a link: it is never entered, nothing is written or deleted through it, and
// nothing outside the tree changes. Where a link can't be removed as a link, it stays.
// Each path is taken in its normal spelling (NormalPath), so that the walk and the system see one folder.

// These delete the folder through the shell and log a failure. The second shows no progress window and gives
// the shell's code, 0 for success. A path with a "?" is refused. The links in the tree are removed first;
// when one stays, nothing else is deleted and the code is its reason. A path that names a link removes the
// link. What can't be listed, a drive's root among them, is not deleted.
void DeleteDirFull(std::wstring_view path);
int DeleteDirFullEx(std::wstring_view path);

// Deletes what it can inside the folder.
void ClearDir(std::wstring_view path, bool recursive);

// Copies the files that have no attribute but "archive", creating both folders where they are missing. False
// when anything could not be copied; nothing is when `dest` really lies inside `source`, through links or
// not. Links in the source are followed, but one that leads back into the tree being copied, or to a folder
// that holds it, is passed over; a link in the destination is left as it is and counts as a failure. A file
// is copied into a new file beside its place, which takes the name once whole.
bool CopyDir(std::wstring_view source, std::wstring_view dest);

// Adds the paths of the matching files, those of a folder before those of its subfolders. A linked folder is
// not searched.
void FindFiles(std::wstring_view folder, IStringsInf& list, std::wstring_view mask);

}  // namespace keelhall

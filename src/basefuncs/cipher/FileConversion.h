// How the file ciphers choose their target and give up their source, so that no failure loses both.
#pragma once

#include <functional>
#include <string>

namespace keelhall {

// True for equal texts and for two spellings of one existing file.
bool NamesSameFile(const std::wstring& source, const std::wstring& dest);

// Lets `convert` write `dest` from `source`; when it answers False, its target is deleted. With
// `delete_source` the source goes once the result is on the disk.
//
// If both name one file, `delete_source` must be set: the target is then a "tmp_" file beside it, which
// takes its place in one step, or stays beside the untouched source when it can't.
bool ConvertFile(const std::wstring& source, const std::wstring& dest, bool delete_source,
                 const std::function<bool(const std::wstring& target)>& convert);

}  // namespace keelhall

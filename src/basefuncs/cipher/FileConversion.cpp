#include "basefuncs/cipher/FileConversion.h"

#include "frame/f_Logging.h"
#include "rtl/Exceptions.h"
#include "rtl/Files.h"

namespace keelhall {
namespace {

bool FlushToDisk(const std::wstring& file_name) {
  try {
    TFileStream(file_name, TFileMode::Write, TShareMode::DenyNone).Flush();
    return true;
  } catch (const Exception&) {
    DebugLogAndGoOn(L"ConvertFile");
    return false;
  }
}

bool TakePlace(const std::wstring& result, const std::wstring& source, const std::wstring& dest) {
  try {
    MoveFileOver(result, source);
    // Replacing one name of a linked file leaves the old content under the other.
    if (!NamesSameFile(source, dest)) MoveFileOver(source, dest);
    return true;
  } catch (const EOSError&) {
    DebugLogAndGoOn(L"ConvertFile");
    return false;
  }
}

}  // namespace

bool NamesSameFile(const std::wstring& source, const std::wstring& dest) {
  return source == dest || IsSameFile(source, dest);
}

bool ConvertFile(const std::wstring& source, const std::wstring& dest, bool delete_source,
                 const std::function<bool(const std::wstring& target)>& convert) {
  const bool in_place = NamesSameFile(source, dest);
  if (in_place && !delete_source) return false;
  const std::wstring target = in_place ? UnusedNameBeside(dest) : dest;

  try {
    if (!convert(target)) {
      DeleteFileW(target.c_str());
      return false;
    }
  } catch (...) {
    if (in_place) DeleteFileW(target.c_str());
    throw;
  }

  if (!delete_source) return true;
  // A dest such as "source:name" has only now become a stream of the source, and would be deleted with it.
  if (IsSameFile(source, target) || !FlushToDisk(target)) return false;
  return in_place ? TakePlace(target, source, dest) : DeleteFileW(source.c_str()) != FALSE;
}

}  // namespace keelhall

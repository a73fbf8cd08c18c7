#include "sharedata/f_ShareDataLog.h"

#include <optional>

#include "frame/f_BusinessIntf.h"
#include "rtl/DateTime.h"
#include "rtl/Files.h"
#include "rtl/Format.h"
#include "rtl/Handles.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr int kYoungestPurged = 7;
constexpr int kOldestPurged = 14;

}  // namespace

TDailyLog::TDailyLog(std::wstring_view folder) : folder_(NormalPath(folder)) {}

void TDailyLog::Write(std::string_view text, std::string_view tag, TDateTime now) {
  std::string line =
      Format("%s: [Trd:%d]", FormatDateTime(L"yyyy-mm-dd hh':'nn':'ss.zzz", now), GetCurrentThreadId());
  line.append(text).append("\r\n");

  ForceDirectories(folder_);
  if (purge_pending_.exchange(false)) {
    // On purpose: an old day's log that is a link goes as a link, never what it leads to.
    for (int age = kYoungestPurged; age <= kOldestPurged; ++age) RemoveEntry(FileName(tag, now - age));
  }

  // Windows appends in one step, where a seek and a write could overwrite another process's line. Wine does
  // not: there, appends from several processes at once can lose or mix lines.
  // On purpose: today's file is opened as it is, or made where nothing has its name, not even a link that
  // leads nowhere; a line goes in only where the handle shows the file in the folder under that name, never
  // through a link planted there.
  const std::wstring name = FileName(tag, now);
  const auto open = [&](DWORD disposition) {
    return unique_kernel_handle(CreateFileW(name.c_str(), FILE_APPEND_DATA,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
  };
  unique_kernel_handle file = open(OPEN_EXISTING);
  if (!file) file = open(CREATE_NEW);
  if (!file) file = open(OPEN_EXISTING);  // made by another process meanwhile
  const std::optional<TFolderPlace> folder = TFolderPlace::Of(folder_);
  if (!file || !folder || !folder->Holds(file.get(), ExtractFileName(name))) return;
  DWORD written = 0;
  WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::wstring TDailyLog::FileName(std::string_view tag, TDateTime day) const {
  return WideFormat(L"%s\\ShareData_%s[%s].log", folder_, tag, FormatDateTime(L"yyyy-mm-dd", day));
}

void ShareDataLog(std::string_view text, std::string_view tag) {
  static TDailyLog log(LibraryFolder() + L"TEMP");
  log.Write(text, tag, Now());
}

void ShareDataLog(std::wstring_view text) { ShareDataLog(ToGbk(text)); }

}  // namespace keelhall

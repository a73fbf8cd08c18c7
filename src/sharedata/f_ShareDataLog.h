// The daily log file of the shared stores and their views.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "rtl/Types.h"

namespace keelhall {

// A folder with a file for each tag and day. The first line deletes its tag's files of 7 to 14 days ago.
class TDailyLog {
 public:
  explicit TDailyLog(std::wstring_view folder);

  // Text and tag are GBK. A line that cannot be written is lost, and so is one for a file whose name a link
  // has taken: it goes only into the file itself, in the folder.
  void Write(std::string_view text, std::string_view tag, TDateTime now);

 private:
  std::wstring FileName(std::string_view tag, TDateTime day) const;

  std::wstring folder_;
  std::atomic<bool> purge_pending_ = true;
};

// Writes to the log in the folder TEMP beside the library.
void ShareDataLog(std::string_view text, std::string_view tag = "Imp");
void ShareDataLog(std::wstring_view text);

}  // namespace keelhall

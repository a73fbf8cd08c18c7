// A store that publishes under a name of its own, so that tests can run side by side.
#pragma once

#include <gmock/gmock.h>

#include "rtl/DateTime.h"
#include "rtl/Files.h"
#include "rtl/Format.h"
#include "rtl/StringList.h"
#include "rtl/Text.h"
#include "sharedata/f_ShareDataMgnt.h"

namespace keelhall {

class TStoreTest : public testing::Test {
 protected:
  TStoreTest() { store_->SetSuspended(false); }

  // The texts that this thread has logged since the test began, in the log beside the program, which runs
  // from a folder of its own (OWN_PROGRAM_FOLDER).
  std::vector<std::wstring> Logged() const {
    const std::wstring mark = WideFormat(L": [Trd:%d]", GetCurrentThreadId());
    TStringList lines;
    lines.SetText(FromGbk(LogBytes().substr(log_start_)));
    std::vector<std::wstring> texts;
    for (const std::wstring& line : lines) {
      if (const size_t at = line.find(mark); at != line.npos) texts.push_back(line.substr(at + mark.size()));
    }
    return texts;
  }

  const std::wstring name_ = L"Test" + GuidToString(NewGuid());
  Ref<IShareDataInf> store_ = MakeRef<TShareData>(ToGbk(name_));

 private:
  // Of two days, for a test that runs over midnight.
  std::string LogBytes() const {
    std::string bytes;
    for (TDateTime day : {first_day_, first_day_ + 1}) {
      const std::wstring file = ExeFolder() + FormatDateTime(L"'TEMP\\ShareData_Imp['yyyy-mm-dd'].log'", day);
      if (FileExists(file)) bytes += ReadFileBytes(file);
    }
    return bytes;
  }

  const TDateTime first_day_ = Today();
  const size_t log_start_ = LogBytes().size();
};

}  // namespace keelhall

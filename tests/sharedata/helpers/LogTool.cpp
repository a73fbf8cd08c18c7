// Writes one line of the store's daily log into the folder given, on a fixed day, so that the files of a week
// and more before are purged: `log_tool FOLDER` writes on 2024-03-20.
#include "rtl/DateTime.h"
#include "sharedata/f_ShareDataLog.h"

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) return 2;
  keelhall::TDailyLog(argv[1]).Write("line", "Imp", keelhall::EncodeDate(2024, 3, 20));
  return 0;
}

// Collects what the process writes to the system's debug output while an object of this class lives.
#pragma once

#include <string>
#include <vector>

#include "rtl/Handles.h"

namespace keelhall {

class TDebugOutputCapture {
 public:
  TDebugOutputCapture() { lines_.clear(); }

  // In the system's code page.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  // A line is offered to a debugger as an exception, which a vectored handler sees first.
  static LONG WINAPI Collect(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode == DBG_PRINTEXCEPTION_C)
      lines_.emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_SEARCH;
  }

  static inline std::vector<std::string> lines_;
  unique_handle<void*, RemoveVectoredExceptionHandler> handler_{AddVectoredExceptionHandler(1, Collect)};
};

}  // namespace keelhall

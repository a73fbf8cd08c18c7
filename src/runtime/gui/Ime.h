// The input method that a control asks for while it has the focus.
#pragma once

#include <optional>
#include <string>

#include "rtl/Sets.h"
#include "rtl/Win32.h"

namespace keelhall {

KEELHALL_ENUM(TImeMode, imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imChinese)

// Switches to the input method of that description, if it is installed, and to the mode. The user gets back
// what they had when the object ends.
class TImeSwitch {
 public:
  TImeSwitch(HWND window, TImeMode mode, const std::wstring& name);
  TImeSwitch(const TImeSwitch&) = delete;
  TImeSwitch& operator=(const TImeSwitch&) = delete;
  ~TImeSwitch();

 private:
  struct TState {
    BOOL open = FALSE;
    DWORD conversion = 0;
    DWORD sentence = 0;
  };

  std::optional<TState> State() const;
  void SetState(const TState& state) const;

  HWND window_;
  TImeMode mode_;
  HKL previous_layout_ = nullptr;
  std::optional<TState> previous_state_;
};

}  // namespace keelhall

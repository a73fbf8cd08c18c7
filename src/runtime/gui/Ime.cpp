#include "gui/Ime.h"

#include <imm.h>

#include <vector>

#include "rtl/Handles.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

HKL FindInputMethod(const std::wstring& name) {
  if (name.empty()) return nullptr;
  std::vector<HKL> layouts(GetKeyboardLayoutList(0, nullptr));
  layouts.resize(GetKeyboardLayoutList(std::ssize(layouts), layouts.data()));
  for (HKL layout : layouts) {
    wchar_t description[MAX_PATH] = {};
    if (ImmGetDescriptionW(layout, description, MAX_PATH - 1) && SameText(description, name)) return layout;
  }
  return nullptr;
}

}  // namespace

TImeSwitch::TImeSwitch(HWND window, TImeMode mode, const std::wstring& name) : window_(window), mode_(mode) {
  if (HKL layout = FindInputMethod(name)) previous_layout_ = ActivateKeyboardLayout(layout, 0);
  if (mode == imDisable) ImmAssociateContextEx(window, nullptr, 0);
  if (mode == imDisable || mode == imDontCare) return;

  previous_state_ = State();
  if (!previous_state_) return;
  TState state = *previous_state_;
  state.open = mode != imClose;
  if (mode == imSAlpha) state.conversion = IME_CMODE_ALPHANUMERIC;
  if (mode == imAlpha) state.conversion = IME_CMODE_FULLSHAPE;
  if (mode == imChinese) state.conversion = IME_CMODE_NATIVE;
  SetState(state);
}

TImeSwitch::~TImeSwitch() {
  if (previous_state_) SetState(*previous_state_);
  if (mode_ == imDisable) ImmAssociateContextEx(window_, nullptr, IACE_DEFAULT);
  if (previous_layout_) ActivateKeyboardLayout(previous_layout_, 0);
}

std::optional<TImeSwitch::TState> TImeSwitch::State() const {
  const HIMC context = ImmGetContext(window_);
  if (!context) return std::nullopt;
  const ScopeExit release([&] { ImmReleaseContext(window_, context); });
  TState state{.open = ImmGetOpenStatus(context)};
  ImmGetConversionStatus(context, &state.conversion, &state.sentence);
  return state;
}

void TImeSwitch::SetState(const TState& state) const {
  const HIMC context = ImmGetContext(window_);
  if (!context) return;
  const ScopeExit release([&] { ImmReleaseContext(window_, context); });
  ImmSetConversionStatus(context, state.conversion, state.sentence);
  ImmSetOpenStatus(context, state.open);
}

}  // namespace keelhall

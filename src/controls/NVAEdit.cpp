/*
 * Keeps a number and its text in step, filters what is typed, draws the frame and runs the error
 * balloon. In the numeric styles ShowValue writes value_ into the text, and Change reads the text
 * back, so value_ ends up rounded to what shows. Gaining the focus strips the percent or currency
 * sign, and losing it puts the sign back through Reformat. The balloon is made when the focus
 * arrives and given up when it leaves. Handlers called on a change of text may destroy the edit,
 * so the code after such a change has to allow for that.
 */
#include "controls/NVAEdit.h"

#include <imm.h>

#include <algorithm>

#include "gui/Clipboard.h"
#include "rtl/Decimal.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr int kTextMargin = 8;
constexpr int kFrameWidth = 2;
constexpr size_t kLongestNumber = 254;
constexpr wchar_t kCurrencySign = L'￥';

// Ctrl with a letter arrives as the letter's place in the alphabet: C is 3, V is 22, X is 24.
constexpr wchar_t kCopyKey = 3;
constexpr wchar_t kPasteKey = 22;
constexpr wchar_t kCutKey = 24;

// On purpose: the numbers use "." whatever the locale's decimal separator.
// The key filter lets only "." through, so the numbers are written and read with it in every locale, as
// the amounts of the base functions are.
constexpr wchar_t kDecimalPoint = L'.';

// Whether the characters are digits, or among the marks and not in the text yet.
bool FitsNumber(std::wstring_view characters, std::wstring_view text, std::wstring_view marks) {
  // With "3" in the text a point passes; with "3.1" it does not. An empty string of characters
  // passes.
  return std::ranges::all_of(characters, [&](wchar_t c) {
    return IsAsciiDigit(c) || (marks.find(c) != marks.npos && text.find(c) == text.npos);
  });
}

}  // namespace

const TClassInfo& TNVAEdit::Class() {
  using T = TNVAEdit;
  static const TClassInfo info = Describe<T, TCustomEdit>(
      L"TNVAEdit",
      {
          Property(L"BorderColor", &T::BorderColor).Default(kPaleColor),
          Property(L"DisableColor", &T::DisableColor).Default(kPaleColor),
          Property(L"UnfocusedColor", &T::UnfocusedColor).Default(kPaleColor),
          Property(L"OnMouseMoveIn", &T::OnMouseMoveIn),
          Property(L"OnMouseMoveOut", &T::OnMouseMoveOut),
          Property(L"InputStyle", &T::InputStyle, &T::SetInputStyle).Default(ISText),
          Property(L"DecimalLength", &T::DecimalLength, &T::SetDecimalLength).Default(0),
          Property(L"Value", &T::Value, &T::SetValue),
          Property(L"Alignment", &T::Alignment, &T::SetAlignment).Default(taLeftJustify),
          Property(L"SideLines", &T::SideLines, &T::SetSideLines).Default(kAllSideLines),
          Property(L"TabOnEnter", &T::TabOnEnter).Default(true),
          Property(L"CustomedHintType", &T::CustomedHintType, &T::SetCustomedHintType).Default(htErr),
          Property(L"CustomedHintText", &T::CustomedHintText, &T::SetCustomedHintText),
          Property(L"ExtraTag", &T::ExtraTag),
          Property(L"UseSetColor", &T::UseSetColor).Default(false),
          Property(L"InputHintText", &T::InputHintText),
          Property(L"FixHint", &T::FixHint).Default(adDefault),
      });
  return info;
}

TNVAEdit::TNVAEdit() {
  SetAutoSize(false);
  SetCtl3D(false);
  SetDefaultFont(Font());
  SetSize(120, 32);
}

void TNVAEdit::SetInputStyle(TInputStyle value) {
  // A numeric style shows the value_ kept so far, not a number typed as ISText, since Change
  // leaves value_ alone in that style. Going to ISText empties the edit.
  if (std::exchange(input_style_, value) == value) return;
  IsNumeric() ? ShowValue(value_) : Clear();
}

void TNVAEdit::SetDecimalLength(int value) {
  // Showing fewer digits also rounds value_: 1.256 with two digits becomes 1.26, and three digits
  // then show 1.260.
  if (std::exchange(decimal_length_, value) != value && IsNumeric()) ShowValue(value_);
}

void TNVAEdit::SetValue(long double value) {
  if (!IsNumeric()) return;
  // Set before ShowValue, because PlainValue chooses its conversion by this flag.
  value_from_text_ = false;
  ShowValue(value);
}

void TNVAEdit::ShowValue(long double value) {
  // SetText leads to Change and so to the host's handler, which may let go of the edit; the
  // members are still used afterwards.
  const KeepAlive keep(*this);
  // Change sets the flag to true, so the old state is saved here for the case of loading.
  const bool from_text = value_from_text_;
  value_ = value;
  SetText(FormatEditValue());
  // A definition may give DecimalLength afterwards.
  if (IsLoading()) {
    // A loaded 1.25 shows as "1" while DecimalLength is 0, and Change would leave 1 in value_.
    // Restoring 1.25 lets a later DecimalLength of 2 show "1.25".
    value_ = value;
    value_from_text_ = from_text;
  }
}

std::wstring TNVAEdit::PlainValue() const {
  static const TFormatSettings with_point{.DecimalSeparator = kDecimalPoint};
  const TNumber number = value_from_text_ ? TNumber::Extended(value_) : TNumber(value_);
  // A negative DecimalLength counts as 0.
  return number.Fixed(std::max(decimal_length_, 0), false, with_point);
}

std::wstring TNVAEdit::FormatEditValue() const {
  // With two decimals, 12.5 gives "12.50%" as ISPercent, "￥12.50" as IsCurrency and "12.50" in the
  // other styles.
  if (input_style_ == ISPercent) return PlainValue() + L'%';
  return input_style_ == IsCurrency ? kCurrencySign + PlainValue() : PlainValue();
}

std::optional<long double> TNVAEdit::NumberInText() const {
  std::wstring text = Text().substr(0, kLongestNumber);
  // An empty text is the number 0, while one that cannot be read gives no number; Reformat treats
  // the two differently. This return also guards back() and front() below, which need a character.
  if (text.empty()) return 0;
  if (input_style_ == ISPercent && text.back() == L'%') text.pop_back();
  if (input_style_ == IsCurrency && text.front() == kCurrencySign) text.erase(0, 1);
  const std::optional<TDecimal> number = TDecimal::Parse(text, kDecimalPoint);
  return number ? number->ToExtended() : std::nullopt;
}

void TNVAEdit::Change() {
  if (IsNumeric()) {
    // Only value_ is updated here; the text stays as typed, so the caret is not disturbed.
    value_ = NumberInText().value_or(0);
    value_from_text_ = true;
  }
  // The system repaints only the characters that have changed.
  ChangeAndInvalidate(shows_placeholder_, Text() == InputHintText);
  // Last, so that whatever the base class calls already finds the new Value.
  TCustomEdit::Change();
}

void TNVAEdit::Reformat() {
  // Rewriting the text on leaving is not reported to the host as a change.
  const ScopedValue silent(OnChange, nullptr);
  const std::optional<long double> number = NumberInText();
  value_ = number.value_or(0);
  value_from_text_ = true;
  // A text that is no number becomes a formatted 0 in ISPercent and IsCurrency. In the other
  // numeric styles it stays as it is, while value_ is 0.
  if (number || input_style_ == ISPercent || input_style_ == IsCurrency) ShowValue(value_);
}

void TNVAEdit::KeyPress(wchar_t& key) {
  TCustomEdit::KeyPress(key);
  // The base class runs first, and its handlers may have swallowed the key or destroyed the
  // window.
  if (key == 0 || !HandleAllocated()) return;
  if (key == VK_RETURN && TabOnEnter) {
    // Without this, a multi-line edit would take the Enter as a line break. The posted Tab moves
    // the focus on instead.
    key = 0;
    PostMessageW(WindowHandle(), WM_KEYDOWN, VK_TAB, 0);
  } else if (IsNumeric() && !AcceptsKey(key)) {
    key = 0;
  }
}

bool TNVAEdit::AcceptsKey(wchar_t key) {
  if (key == kCopyKey || key == VK_BACK) return true;
  // On purpose: the key filter does not count the selected text.
  // The selection is about to go: "-5" typed over "-3" must not become "5".
  const std::wstring kept = Text().erase(SelStart(), SelLength());
  const std::wstring_view typed(&key, 1);
  if (input_style_ != IsFloat) return key == kPasteKey || FitsNumber(typed, kept, L".");
  if (key == kPasteKey) return FitsNumber(ClipboardText(), kept, L".-");
  // The filter looks at which characters occur, not at where they stand; NumberInText judges the
  // whole text later.
  return key == kCutKey || FitsNumber(typed, kept, L".-");
}

void TNVAEdit::FocusGained(HWND previous) {
  if (IsNumeric()) {
    // Read before SetText, which loses the selection. An empty edit counts as fully selected.
    const bool all_selected = SelLength() == std::ssize(Text());
    SetText(PlainValue());
    if (IsDestroying()) return;
    if (all_selected) SelectAll();
  }
  ChangeAndInvalidate(hot_, true);
  TCustomEdit::FocusGained(previous);
  if (HasError() && !IsDesigning()) ShowBalloon();
}

void TNVAEdit::FocusLost(HWND next) {
  if (IsNumeric()) Reformat();
  ChangeAndInvalidate(hot_, false);
  TCustomEdit::FocusLost(next);
  // The pointer is cleared before the release, so nothing reaches a balloon that is on its way
  // out, and the next focus makes a new one.
  if (TControlMsgHint* balloon = std::exchange(balloon_, nullptr)) {
    // Several may be waiting for their end, and names are unique.
    balloon->SetName(L"");
    balloon->Release();
  }
}

void TNVAEdit::DoExit() {
  clicked_since_enter_ = false;
  ChangeAndInvalidate(hot_, false);
  TCustomEdit::DoExit();
}

void TNVAEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // The first left click after entering selects everything, and later ones just place the caret.
  // It is done on release, because the press has already moved the caret. Other buttons leave the
  // flag alone.
  if (button == mbLeft && !std::exchange(clicked_since_enter_, true)) SelectAll();
  TCustomEdit::MouseUp(button, shift, x, y);
}

void TNVAEdit::MouseEnter() {
  ChangeAndInvalidate(hot_, true);
  TCustomEdit::MouseEnter();
  if (!IsDesigning()) Fire(OnMouseMoveIn);
}

void TNVAEdit::MouseLeave() {
  // An edit with the focus stays highlighted when the mouse leaves.
  ChangeAndInvalidate(hot_, Focused());
  TCustomEdit::MouseLeave();
  if (!IsDesigning()) Fire(OnMouseMoveOut);
}

void TNVAEdit::SetCustomedHintText(const std::wstring& value) {
  // A text that differs only in case counts as the same and is not stored. A balloon already open
  // keeps its text until the edit gets the focus again.
  if (WideUpperCase(value) != WideUpperCase(hint_text_)) ChangeAndInvalidate(hint_text_, value);
}

void TNVAEdit::ShowBalloon() {
  // The edit becomes the balloon's owner, through which the balloon finds its control and its
  // dialog.
  if (!balloon_) balloon_ = &Add<TControlMsgHint>();
  TRect bounds;
  GetWindowRect(Handle(), &bounds);
  balloon_->ShowHintAt(bounds, hint_text_, FixHint);
}

void TNVAEdit::SetEnabled(bool value) {
  SetColor(value ? clWindow : kDisabledFaceColor);
  TCustomEdit::SetEnabled(value);
}

void TNVAEdit::SetReadOnly(bool value) {
  TCustomEdit::SetReadOnly(value);
  // Ending read-only on a disabled edit keeps the disabled colour.
  SetColor(value || !Enabled() ? kDisabledFaceColor : clWhite);
}

void TNVAEdit::SetParent(TWinControl* parent) {
  TCustomEdit::SetParent(parent);
  AdjustTextRect();
}

// On purpose: a password's edit is single-line, so the password never shows in the clear.
// The text is centred with a formatting rectangle, which only a multi-line edit has. But that kind shows a
// password in the clear, so a password's edit is centred by a wide frame of its own instead.
void TNVAEdit::CreateParams(TCreateParams& params) const {
  TCustomEdit::CreateParams(params);
  PasswordChar() ? params.Style &= ~WS_BORDER : params.Style |= ES_MULTILINE;
  // Right-to-left reading swaps the sides: taLeftJustify then gets ES_RIGHT and taRightJustify
  // does not. Centred text stays centred.
  if (alignment_ == taCenter) {
    params.Style |= ES_CENTER;
  } else if ((alignment_ == taRightJustify) != UseRightToLeftAlignment()) {
    params.Style |= ES_RIGHT;
  }
  // It would align every text to the right.
  params.ExStyle &= ~WS_EX_RIGHT;
}

void TNVAEdit::CalcClientRect(TRect& rect) const {
  TCustomEdit::CalcClientRect(rect);
  // A single-line edit writes at the top of its client area, so the client area itself is moved
  // in: 10 pixels at each side, and password_inset_ above and below.
  if (PasswordChar()) rect = rect.Inflated(-kTextMargin - kFrameWidth, -password_inset_);
}

void TNVAEdit::CreateWnd() {
  TCustomEdit::CreateWnd();
  // The margins and the formatting rectangle belong to the window, so each new window needs them
  // set again.
  AdjustTextRect();
}

void TNVAEdit::FontChanged() {
  TCustomEdit::FontChanged();
  AdjustTextRect();
}

void TNVAEdit::BiDiModeChanged() {
  TCustomEdit::BiDiModeChanged();
  // The side that the text is aligned to is chosen in CreateParams, so it takes a new window.
  RecreateWnd();
}

void TNVAEdit::AdjustTextRect() {
  if (!HandleAllocated()) return;
  Send(EM_SETMARGINS, EC_LEFTMARGIN, kTextMargin);
  // An edit 32 high with a font of 18 has 14 to spare: a password is moved in by 7, and other text
  // starts at (14 - 6) / 2 = 4.
  const int spare = Height() - Font().Metrics().tmHeight;
  if (PasswordChar()) {
    if (std::exchange(password_inset_, std::max(spare / 2, 0)) != password_inset_) RecalcFrame();
    return;
  }
  TRect rect = ClientRect().Inflated(-kTextMargin, 0);
  rect.top = (spare - (Ctl3D() ? 8 : 6)) / 2;
  Send(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect));
}

void TNVAEdit::WndProc(TMessage& message) {
  // The system's menu would paste without passing KeyPress and its filter.
  if (message.Msg == WM_CONTEXTMENU && IsNumeric()) return;
  TCustomEdit::WndProc(message);
  if (message.Msg == WM_SIZE) {
    // After the base class, because the system's edit resets its formatting rectangle when it is
    // resized.
    AdjustTextRect();
  } else if (message.Msg == WM_NCHITTEST && message.Result == HTNOWHERE) {
    message.Result = HTCLIENT;
  } else if (message.Msg == WM_IME_NOTIFY && message.WParam == IMN_SETCOMPOSITIONWINDOW && balloon_ &&
             Visible()) {
    // The input method reports its window's place here, and the balloon checks whether the edit
    // has moved. Follow does nothing if it has not.
    PostMessageW(balloon_->Handle(), TControlMsgHint::kFollowMessage, reinterpret_cast<WPARAM>(Handle()), 0);
  }
}

HBRUSH TNVAEdit::ControlColor(HDC dc) {
  const HBRUSH brush = TCustomEdit::ControlColor(dc);
  // After the base class, so this colour wins. A disabled edit or UseSetColor keeps what the base
  // class chose.
  if (!UseSetColor && Enabled()) SetTextColor(dc, Text() == InputHintText ? kPaleColor : kTextColor);
  return brush;
}

void TNVAEdit::Invalidate() {
  // RDW_FRAME includes the area outside the client rectangle, where a password's edit has its
  // frame.
  if (HandleAllocated()) RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void TNVAEdit::PaintNonClient(TCanvas& canvas, const TRect& bounds) { DrawFrame(canvas, bounds); }

// Over the plain border that the system's edit draws in its client area.
void TNVAEdit::AfterPaint() {
  if (!HandleAllocated()) return;
  // The DC covers the whole window, so the frame's coordinates start at the window's corner, not
  // the client area's.
  const TWindowDC dc(WindowHandle(), TWindowDC::Area::Whole);
  TCanvas canvas(dc.get());
  DrawFrame(canvas, {0, 0, Width(), Height()});
}

void TNVAEdit::DrawFrame(TCanvas& canvas, const TRect& rect) const {
  TFrameLook look = HasError() ? kErrorLook : hot_ ? kHotLook : kNormalLook;
  // Read-only and disabled win over an error, and an error wins over the highlight.
  if (ReadOnly() || !Enabled()) look = kReadOnlyLook;
  const TRingColors colors = ControlStateColors[look];
  if (side_lines_ == kAllSideLines) return DrawRoundFrame(canvas, rect, colors.inner, colors.outer);

  canvas.FrameRect(rect, Enabled() ? colors.inner : clWhite);
  // The whole frame is drawn first, then the sides not wanted are painted white. The left and
  // right strips leave out the corner pixels, which belong to the top and bottom lines.
  const std::pair<TSideLine, TRect> sides[] = {
      {SL_LEFT, Bounds(rect.left, rect.top + 1, 1, rect.Height() - 2)},
      {SL_RIGHT, Bounds(rect.right - 1, rect.top + 1, 1, rect.Height() - 2)},
      {SL_TOP, Bounds(rect.left, rect.top, rect.Width(), 1)},
      {SL_BUTTOM, Bounds(rect.left, rect.bottom - 1, rect.Width(), 1)},
  };
  for (const auto& [side, line] : sides) {
    if (!side_lines_.Has(side)) canvas.FillRect(line, clWhite);
  }
}

}  // namespace keelhall

#include "gui/RichEdit.h"

#include <richedit.h>

#include <climits>

#include "gui/Application.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace keelhall {
namespace {

constexpr int kTwipsPerInch = 1440;

// It stays loaded, since a window of its class may live as long as the process.
void LoadRichEditLibrary() {
  static const HMODULE library = [] {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return LoadLibraryW((std::wstring(folder) + L"\\msftedit.dll").c_str());
  }();
  if (!library) throw EInvalidOperation(L"The rich edit control is not available");
}

DWORD CALLBACK ReadBytes(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* count) {
  auto& rest = *reinterpret_cast<std::string_view*>(cookie);
  *count = rest.copy(reinterpret_cast<char*>(buffer), size);
  rest.remove_prefix(*count);
  return 0;
}

DWORD CALLBACK WriteBytes(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* count) {
  *count = 0;
  Application().Guarded(nullptr, [&] {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<char*>(buffer), size);
    *count = size;
  });
  return *count != size;
}

}  // namespace

const TClassInfo& TRichEdit::Class() {
  static const TClassInfo info = Describe<TRichEdit, TMemo>(L"TRichEdit");
  return info;
}

void TRichEdit::CreateParams(TCreateParams& params) const {
  LoadRichEditLibrary();
  TMemo::CreateParams(params);
  params.SubClass = MSFTEDIT_CLASS;
}

void TRichEdit::CreateWnd() {
  const std::wstring text = Text();
  TMemo::CreateWnd();
  Send(EM_SETTARGETDEVICE);
  Send(EM_SETBKGNDCOLOR, 0, ColorToRGB(Color()));
  kept_rtf_.empty() ? ShowPlainText(text) : StreamIn(std::exchange(kept_rtf_, {}), SF_RTF);
  Send(EM_SETEVENTMASK, 0, ENM_CHANGE);
}

void TRichEdit::WindowDestroying() {
  if (!IsDestroying()) {
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&kept_rtf_), 0, WriteBytes};
    Send(EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  }
  TMemo::WindowDestroying();
}

void TRichEdit::ApplyMaxLength() { Send(EM_EXLIMITTEXT, 0, MaxLength() > 0 ? MaxLength() : INT_MAX - 1); }

void TRichEdit::SetText(const std::wstring& value) {
  kept_rtf_.clear();
  HandleAllocated() ? ChangeText([&] { ShowPlainText(value); }) : TMemo::SetText(value);
}

void TRichEdit::LoadFromMemory(std::string_view bytes) {
  bytes.starts_with("{\\rtf") ? ChangeText([&] { StreamIn(bytes, SF_RTF); }) : TMemo::LoadFromMemory(bytes);
}

// WM_SETTEXT would take a text that looks like RTF for RTF, and keep the format of the text before.
void TRichEdit::ShowPlainText(const std::wstring& text) {
  // The control reads in blocks, and may take a CR LF that two of them share for two line breaks.
  const std::wstring plain = WideReplace(text, L"\r\n", L"\r");
  StreamIn({reinterpret_cast<const char*>(plain.data()), plain.size() * sizeof(wchar_t)},
           SF_TEXT | SF_UNICODE);
  ApplyFont(SCF_DEFAULT);
  ApplyFont(SCF_ALL);
}

void TRichEdit::StreamIn(std::string_view bytes, WPARAM format) {
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&bytes), 0, ReadBytes};
  Send(EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
}

void TRichEdit::ApplyFont(WPARAM scope) {
  constexpr std::pair<TFontStyle, DWORD> kEffects[] = {
      {fsBold, CFE_BOLD}, {fsItalic, CFE_ITALIC}, {fsUnderline, CFE_UNDERLINE}, {fsStrikeOut, CFE_STRIKEOUT}};
  const TEXTMETRICW metrics = Font().Metrics();
  CHARFORMATW format{};
  format.cbSize = sizeof format;
  format.dwMask =
      CFM_FACE | CFM_CHARSET | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
  for (const auto& [style, effect] : kEffects) {
    if (Font().Style().Has(style)) format.dwEffects |= effect;
  }
  format.yHeight =
      MulDiv(metrics.tmHeight - metrics.tmInternalLeading, kTwipsPerInch, metrics.tmDigitizedAspectY);
  format.crTextColor = ColorToRGB(Font().Color());
  format.bCharSet = Font().Charset();
  Font().Name().copy(format.szFaceName, LF_FACESIZE - 1);
  Send(EM_SETCHARFORMAT, scope, reinterpret_cast<LPARAM>(&format));
}

int TRichEdit::FindText(const std::wstring& text) {
  constexpr WPARAM kForward = 1;
  FINDTEXTW search{{0, -1}, text.c_str()};
  return text.empty() ? -1 : Send(EM_FINDTEXTW, kForward, reinterpret_cast<LPARAM>(&search));
}

// The control answers the boundary nearest the point, which on the right half of a character is the next
// one's.
int TRichEdit::CharacterAt(TPoint point) {
  const POINTL at{point.x, point.y};
  const int boundary = static_cast<int>(Send(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&at)));
  if (boundary <= 0) return boundary;
  const auto corner = [&](int index) {
    POINTL corner{};
    Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&corner), index);
    return corner;
  };
  const POINTL before = corner(boundary - 1), after = corner(boundary);
  return before.y == after.y && point.x < after.x ? boundary - 1 : boundary;
}

std::wstring TRichEdit::SelText() {
  std::wstring text(SelLength() + 1, L'\0');
  text.resize(Send(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data())));
  return text;
}

void TRichEdit::ColorChanged() {
  TMemo::ColorChanged();
  if (HandleAllocated()) Send(EM_SETBKGNDCOLOR, 0, ColorToRGB(Color()));
}

void TRichEdit::FontChanged() {
  TMemo::FontChanged();
  if (HandleAllocated()) ApplyFont(SCF_DEFAULT);
}

}  // namespace keelhall

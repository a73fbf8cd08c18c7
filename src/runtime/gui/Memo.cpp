#include "gui/Memo.h"

#include "rtl/Exceptions.h"
#include "rtl/Files.h"
#include "rtl/Format.h"
#include "rtl/Properties.h"
#include "rtl/StringList.h"

namespace keelhall {
namespace {

// The control breaks lines at CR LF only, and takes a zero for the end of the text.
std::wstring ForEditControl(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  wchar_t previous = 0;
  for (wchar_t c : text) {
    if (c == L'\r' || (c == L'\n' && previous != L'\r')) {
      result += L"\r\n";
    } else if (c != L'\n') {
      result += c ? c : L' ';
    }
    previous = c;
  }
  return result;
}

}  // namespace

const TClassInfo& TMemo::Class() {
  static const TClassInfo info = Describe<TMemo, TCustomEdit>(
      L"TMemo", {
                    Property(L"Lines", &TMemo::Lines, &TMemo::SetLines),
                    Property(L"ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars).Default(ssNone),
                });
  return info;
}

TMemo::TMemo() {
  AutoSelect = false;
  SetAutoSize(false);
  SetSize(185, 89);
}

void TMemo::CreateParams(TCreateParams& params) const {
  constexpr DWORD kScrollStyles[] = {0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL};
  TCustomEdit::CreateParams(params);
  params.LongText = true;
  params.Style &= ~ES_AUTOHSCROLL;
  params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | kScrollStyles[scroll_bars_];
}

void TMemo::SetText(const std::wstring& value) { TCustomEdit::SetText(ForEditControl(value)); }

std::vector<std::wstring> TMemo::Lines() const {
  TStringList lines;
  lines.SetText(Text());
  return lines.Items();
}

void TMemo::SetLines(const std::vector<std::wstring>& lines) {
  std::wstring text;
  for (const std::wstring& line : lines) text.append(line).append(L"\r\n");
  SetText(text);
}

int TMemo::LineCount() {
  const int count = Send(EM_GETLINECOUNT);
  return Send(EM_LINELENGTH, Send(EM_LINEINDEX, count - 1)) == 0 ? count - 1 : count;
}

void TMemo::LoadFromMemory(std::string_view bytes) { SetText(FromGbk(bytes)); }

void TMemo::LoadFromFile(std::wstring_view file_name) { LoadFromMemory(ReadFileBytes(file_name)); }

// On purpose: the file is replaced in one step, so a failed save keeps the old one.
void TMemo::SaveToFile(std::wstring_view file_name) const {
  try {
    TStringList lines;
    lines.SetText(Text());
    WriteFileAtomically(file_name, [&lines](TFileStream& file) { file.WriteBytes(ToGbk(lines.Text())); });
  } catch (const EOSError& error) {
    // The user reads this, and the system's text does not say which file is read-only or in use.
    throw EFCreateError(
        WideFormat(L"Cannot create file \"%s\". %s", file_name, SysErrorMessage(error.ErrorCode())));
  }
}

}  // namespace keelhall

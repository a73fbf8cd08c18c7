#include "gui/FileDialogs.h"

#include <algorithm>

#include "gui/Application.h"
#include "gui/DisabledWindows.h"
#include "rtl/Properties.h"

// After <windows.h>.
#include <cderr.h>
#include <commdlg.h>

namespace keelhall {
namespace {

constexpr size_t kLongestPath = 32768;

constexpr std::pair<TOpenOption, DWORD> kFlags[] = {
    {ofOverwritePrompt, OFN_OVERWRITEPROMPT}, {ofHideReadOnly, OFN_HIDEREADONLY},
    {ofPathMustExist, OFN_PATHMUSTEXIST},     {ofFileMustExist, OFN_FILEMUSTEXIST},
    {ofEnableSizing, OFN_ENABLESIZING},
};

const wchar_t* OrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

// Zeros for the bars, and enough of them at the end for a description without a pattern.
std::wstring FilterList(std::wstring filter) {
  std::ranges::replace(filter, L'|', L'\0');
  return filter.empty() ? filter : filter.append(2, L'\0');
}

}  // namespace

const TClassInfo& TOpenDialog::Class() {
  static const TClassInfo info =
      Describe<TOpenDialog, TComponent>(L"TOpenDialog", {
                                                            Property(L"DefaultExt", &TOpenDialog::DefaultExt),
                                                            Property(L"FileName", &TOpenDialog::FileName),
                                                            Property(L"Filter", &TOpenDialog::Filter),
                                                            Property(L"Options", &TOpenDialog::Options),
                                                            Property(L"Title", &TOpenDialog::Title),
                                                        });
  return info;
}

const TClassInfo& TSaveDialog::Class() {
  static const TClassInfo info = Describe<TSaveDialog, TOpenDialog>(L"TSaveDialog");
  return info;
}

const TClassInfo& TOpenPictureDialog::Class() {
  static const TClassInfo info = Describe<TOpenPictureDialog, TOpenDialog>(L"TOpenPictureDialog");
  return info;
}

TOpenPictureDialog::TOpenPictureDialog() {
  Filter = L"图片(*.png;*.jpg;*.jpeg;*.gif;*.bmp)|*.png;*.jpg;*.jpeg;*.gif;*.bmp";
  Options = Options | TOpenOptions{ofFileMustExist};
}

bool TOpenDialog::Execute() {
  const std::wstring title = Title;
  const std::wstring filter = FilterList(Filter);
  const std::wstring extension =
      DefaultExt.substr(std::min(DefaultExt.find_first_not_of(L"*."), DefaultExt.size()));
  std::wstring file = FileName.substr(0, kLongestPath - 1);
  file.resize(kLongestPath);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Application().ActiveHandle();
  dialog.lpstrFilter = OrNull(filter);
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = file.size();
  dialog.lpstrTitle = OrNull(title);
  dialog.lpstrDefExt = OrNull(extension);
  dialog.Flags = OFN_EXPLORER;
  for (const auto& [option, flag] : kFlags) {
    if (Options.Has(option)) dialog.Flags |= flag;
  }

  const Weak<TOpenDialog> self(this);
  // The system disables the owner only.
  const TDisabledWindows others(dialog.hwndOwner);
  const auto show = IsForSaving() ? GetSaveFileNameW : GetOpenFileNameW;
  bool confirmed = show(&dialog);
  if (!confirmed && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
    // Rather than no dialog at all, one without the proposed name.
    file[0] = 0;
    confirmed = show(&dialog);
  }
  if (!confirmed || !self) return false;
  FileName = file.c_str();
  return true;
}

}  // namespace keelhall

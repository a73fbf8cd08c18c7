// The system's dialogs for opening and saving a file.
#pragma once

#include <string>

#include "rtl/Component.h"

namespace keelhall {

KEELHALL_ENUM(TOpenOption, ofOverwritePrompt, ofHideReadOnly, ofPathMustExist, ofFileMustExist,
              ofEnableSizing)
using TOpenOptions = TSet<TOpenOption>;

class TOpenDialog : public TComponent {
  KEELHALL_CLASS()

 public:
  // True when the user confirmed; FileName then holds the choice.
  bool Execute();

  std::wstring Title;
  // Descriptions and patterns in turn: "Text|*.txt|Pictures|*.png;*.jpg".
  std::wstring Filter;
  // Added to a name that is typed without one. "txt", ".txt" and "*.txt" mean the same.
  std::wstring DefaultExt;
  std::wstring FileName;
  TOpenOptions Options = {ofHideReadOnly, ofEnableSizing};

 private:
  virtual bool IsForSaving() const { return false; }
};

class TSaveDialog : public TOpenDialog {
  KEELHALL_CLASS()

 private:
  bool IsForSaving() const override { return true; }
};

// Starts with a filter for the formats that a TPicture loads.
class TOpenPictureDialog : public TOpenDialog {
  KEELHALL_CLASS()

 public:
  TOpenPictureDialog();
};

}  // namespace keelhall

// An edit control with any number of lines.
#pragma once

#include <string_view>
#include <vector>

#include "gui/Edit.h"

namespace keelhall {

KEELHALL_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

// Lines wrap at the right edge unless there is a horizontal scroll bar.
class TMemo : public TCustomEdit {
  KEELHALL_CLASS()

 public:
  TMemo();

  // Every kind of line break becomes CR LF.
  void SetText(const std::wstring& value) override;
  // As the line breaks divide the text. SetLines puts one behind every line.
  std::vector<std::wstring> Lines() const;
  void SetLines(const std::vector<std::wstring>& lines);
  // As they are shown, wrapped, without an empty last one. It creates the window.
  int LineCount();

  // The bytes are GBK. SaveToFile writes the Lines with CR LF behind each, the last one too; a file that
  // cannot be written stays as it was.
  virtual void LoadFromMemory(std::string_view bytes);
  void LoadFromFile(std::wstring_view file_name);
  void SaveToFile(std::wstring_view file_name) const;

  TScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle value) { ChangeStyle(scroll_bars_, value); }

 protected:
  void CreateParams(TCreateParams& params) const override;

 private:
  TScrollStyle scroll_bars_ = ssNone;
};

}  // namespace keelhall

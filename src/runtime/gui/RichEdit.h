// The system's rich edit control.
#pragma once

#include "gui/Memo.h"

namespace keelhall {

// Positions count a line break as one character. Lines always wrap, and a scroll bar shows only when needed.
class TRichEdit : public TMemo {
  KEELHALL_CLASS()

 public:
  // Plain text, all in the control's font.
  void SetText(const std::wstring& value) override;
  // RTF when the bytes are RTF, which creates the window; otherwise GBK text.
  void LoadFromMemory(std::string_view bytes) override;

  // Where the text first occurs, ignoring case; -1 when it does not.
  int FindText(const std::wstring& text);
  // The character whose cell holds the point, in client coordinates; beyond the end of a line, the line break
  // or the text's end.
  int CharacterAt(TPoint point);
  std::wstring SelText() override;

 protected:
  void CreateParams(TCreateParams& params) const override;
  void CreateWnd() override;
  void WindowDestroying() override;
  void ApplyMaxLength() override;
  void ColorChanged() override;
  void FontChanged() override;

 private:
  void ApplyFont(WPARAM scope);
  void StreamIn(std::string_view bytes, WPARAM format);
  void ShowPlainText(const std::wstring& text);

  // The formatted content while the window is made anew.
  std::string kept_rtf_;
};

}  // namespace keelhall

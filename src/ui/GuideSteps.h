// A step of the picture guide: what its element in the guide file says, and where on the screen it goes.
#pragma once

#include <string>
#include <string_view>

#include "gui/Geometry.h"
#include "ui/XmlFile.h"

namespace keelhall {

struct TStepInfo {
  // The step's number, from 1.
  std::wstring code;
  std::wstring TypeName;
  std::wstring Caption;
  std::wstring LinkFunCode;
  int RightWidth = 0;
  std::wstring ImagePath;
  // From the main form's corner; for a centred step, the size that is centred.
  TPoint Position;
  // In the picture's coordinates.
  TRect NextRect;
  TRect CloseRect;
  TRect LastRect;
  TRect ClickRect;
  TRect HighlightRect;
  // In milliseconds.
  int StopTime = 0;
  // 1 centres the step on the screen.
  int align = 0;
};

// "left,top,right,bottom"; any other text gives the empty rectangle.
TRect StrToRect(std::wstring_view text);

// A bad number or position raises EConvertError. A missing picture is only reported to the debugger.
TStepInfo ReadStep(const TXmlNode& element, const std::wstring& picture_folder);

// All that a step's place depends on besides the step itself.
struct TStepSetting {
  std::wstring_view ModuleName;
  int64_t Index = 0;
  // The step before this one has been left out.
  bool Skipped = false;
  bool CompactNavPanel = false;
  bool Maximized = false;
  TRect MainForm{};
  TSize Screen{};
  // Where the step window is now.
  TRect Window{};
};

// The step window's bounds. Some modules have rules of their own, made for the host's screens.
TRect PlaceStep(const TStepInfo& step, const TStepSetting& setting);

}  // namespace keelhall

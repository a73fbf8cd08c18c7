#include "gallery/ControlGallery.h"

#include "controls/ModalSpeedButton.h"
#include "controls/NVACheckBox.h"
#include "controls/NVAEdit.h"
#include "controls/NVAResource.h"
#include "controls/NVASpeedButton.h"
#include "controls/XPCheckBox.h"
#include "controls/XPComboBox.h"
#include "controls/f_TrovImageButton.h"
#include "gallery/SampleRows.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

void MakeHot(TWinControl& control) { SendMessageW(control.Handle(), CM_MOUSEENTER, 0, 0); }

void AddSpeedButtons(TSampleRows& rows) {
  rows.NewRow(L"按钮");
  for (const auto& [kind, caption] :
       {std::pair(mbkNormal, L"确定"), {mbkCancel, L"取消"}, {mbkClose, L"关闭"}, {mbkNext, L"继续"}}) {
    rows.Add<TNVASpeedButton>(caption, 60).SetButtonKind(kind);
    auto& hot = rows.Add<TNVASpeedButton>(L"悬停", 60);
    hot.SetButtonKind(kind);
    MakeHot(hot);
  }
  rows.Add<TNVASpeedButton>(L"按下", 60).SetDown(true);
  rows.Add<TNVASpeedButton>(L"禁用", 60).SetEnabled(false);
  for (const TNVASpeedButtonLayout layout : {blGlyphLeft, blGlyphRight}) {
    auto& button = rows.Add<TNVASpeedButton>(L"图标", 80);
    button.SetButtonKind(mbkClose);
    button.SetLayout(layout);
    button.SetNumGlyphs(1);
    LoadPictureFromResource(button.GlyphNew(), L"Close", RT_RCDATA);
  }
}

void AddModalButtons(TSampleRows& rows) {
  rows.NewRow(L"按钮皮肤");
  for (TButtonSkinIndex skin = 0; skin < std::ssize(ButtonSkins); ++skin) {
    auto& button = rows.Add<TModalSpeedButton>(std::to_wstring(skin), 39, 30);
    button.SetFlat(true);
    button.SetSkinIndex(skin);
  }
  rows.NewRow(L"按钮配色");
  for (const auto& [style, caption] : {std::pair(lcsGold, L"Gold"),
                                       {lcsChrome, L"Chrome"},
                                       {lcsBlue, L"Blue"},
                                       {lcsRed, L"Red"},
                                       {lcsUltraFlat1, L"Flat 1"},
                                       {lcsUltraFlat2, L"Flat 2"},
                                       {lcsAqua, L"Aqua"}}) {
    rows.Add<TModalSpeedButton>(caption, 76, 30).SetColorStyle(style);
  }
  const auto add_flat = [&](const wchar_t* caption) -> TModalSpeedButton& {
    auto& button = rows.Add<TModalSpeedButton>(caption, 76, 30);
    button.SetColorStyle(lcsUltraFlat2);
    return button;
  };
  MakeHot(add_flat(L"悬停"));
  add_flat(L"按下").SetDown(true);
  add_flat(L"禁用").SetEnabled(false);
}

void AddImageButtons(TSampleRows& rows) {
  rows.NewRow(L"图片按钮");
  const auto add = [&](const wchar_t* picture, const wchar_t* caption, int width) -> TPNGImageButtonEx& {
    auto& button = rows.Add<TPNGImageButtonEx>(L"", width);
    button.SetCaption(ToGbk(caption));
    button.SetAutoSize(false);
    if (picture) button.PngImg().LoadFromResource(LibraryModule(), picture);
    return button;
  };
  add(L"Close", L"", 24).PngOver().LoadFromResource(LibraryModule(), L"CloseOver");
  add(L"CloseOver", L"", 24);
  add(L"Info", L"", 32);
  add(L"Info", L"", 32).SetEnabled(false);
  add(L"Warning", L"", 80).SetStretch(true);
  add(L"Close", L"", 102).SetTile(true);
  add(nullptr, L"无图片", 80);

  // A picture with a border, to show that the border keeps its width.
  TBitmap face(TSize(16, 16));
  DrawRoundFrame(face.Canvas(), {{}, face.Size()}, ControlStateColors[kHotLook].inner,
                 ControlStateColors[kHotLook].outer);
  auto& sliced = add(nullptr, L"三段拉伸", 160);
  sliced.PngImg().Assign(face);
  sliced.SetStretch(true);
  sliced.SetFixedWidth(5);
  sliced.SetFixedHeight(5);
  LoadPictureFromResource(sliced.Icon(), L"Info", RT_RCDATA);
  sliced.SetIconOffsetX(-56);
}

void AddCheckBoxes(TSampleRows& rows) {
  rows.NewRow(L"复选框");
  rows.Add<TNVACheckBox>(L"未选", 68, 22);
  rows.Add<TNVACheckBox>(L"已选", 68, 22).SetChecked(true);
  MakeHot(rows.Add<TNVACheckBox>(L"悬停", 68, 22));
  for (const bool checked : {false, true}) {
    auto& disabled = rows.Add<TNVACheckBox>(L"禁用", 68, 22);
    disabled.SetChecked(checked);
    disabled.SetEnabled(false);
  }
  rows.Add<TXPCheckBox>(L"未选", 68, 22);
  rows.Add<TXPCheckBox>(L"已选", 68, 22).SetChecked(true);
  rows.Add<TXPCheckBox>(L"不定", 68, 22).SetState(cbGrayed);
  auto& filled = rows.Add<TXPCheckBox>(L"方块", 68, 22);
  filled.SetHookStyle(HS_Rectangle);
  filled.SetChecked(true);
  rows.Add<TXPCheckBox>(L"禁用", 68, 22).SetEnabled(false);
}

void AddComboBoxes(TSampleRows& rows) {
  rows.NewRow(L"下拉框");
  const auto fill = [](TXPComboBox& box) -> TXPComboBox& {
    box.SetItems({L"工资薪金", L"劳务报酬", L"稿酬"});
    box.SetItemIndex(0);
    return box;
  };
  fill(rows.Add<TXPComboBox>(L"", 140, 28));
  MakeHot(fill(rows.Add<TXPComboBox>(L"", 140, 28)));
  fill(rows.Add<TXPComboBox>(L"", 140, 28)).SetUnSelectButtonColor(0xC16A00);
  fill(rows.Add<TXPComboBoxEx>(L"", 140, 28)).SetEnabled(false);
}

void AddEdits(TSampleRows& rows) {
  rows.NewRow(L"输入框");
  rows.Add<TNVAEdit>(L"文本", 110);
  MakeHot(rows.Add<TNVAEdit>(L"悬停", 110));
  rows.Add<TNVAEdit>(L"请输入", 110).InputHintText = L"请输入";
  rows.Add<TNVAEdit>(L"secret", 110).SetPasswordChar(L'*');
  rows.Add<TNVAEdit>(L"只读", 110).SetReadOnly(true);
  rows.Add<TNVAEdit>(L"禁用", 110).SetEnabled(false);
  rows.Add<TNVAEdit>(L"下划线", 110).SetSideLines({SL_BUTTOM});

  rows.NewRow(L"数值");
  for (const TInputStyle style : {ISPercent, ISNumber, IsCurrency, IsFloat}) {
    auto& edit = rows.Add<TNVAEdit>(L"", 110);
    edit.SetAlignment(taRightJustify);
    edit.SetInputStyle(style);
    edit.SetDecimalLength(2);
    edit.SetValue(style == IsFloat ? -12.5 : 12.5);
  }
  auto& wrong = rows.Add<TNVAEdit>(L"11010519491231", 200);
  wrong.SetCustomedHintText(L"身份证号码应为 18 位，最后一位可以是数字或字母 X，请核对后重新输入。");
  wrong.SetName(L"edtWrong");
}

}  // namespace

void AddControlSamples(TWinControl& parent) {
  TSampleRows rows(parent);
  AddSpeedButtons(rows);
  AddModalButtons(rows);
  AddImageButtons(rows);
  AddCheckBoxes(rows);
  AddComboBoxes(rows);
  AddEdits(rows);
}

}  // namespace keelhall

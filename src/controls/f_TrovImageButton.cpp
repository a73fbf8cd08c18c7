#include "controls/f_TrovImageButton.h"

#include "gui/Action.h"
#include "rtl/Properties.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

constexpr int kArrowMargin = 5;
constexpr int kCaptionMargin = 2;

enum class TAxis { Across, Down };

// Gives the picture another length along one axis, scaling only what lies between the two bands.
void StretchMiddle(TPNGObject& picture, TAxis axis, int band, int length) {
  if (band == 0 || band >= length - band) return;
  const TSize size = picture.Size();
  const int old_length = axis == TAxis::Across ? size.cx : size.cy;
  const auto slice = [&](int from, int to) {
    return axis == TAxis::Across ? TRect(from, 0, to, size.cy) : TRect(0, from, size.cx, to);
  };
  TPNGObject stretched(TPngColorType::RgbAlpha, slice(0, length).Size());
  picture.DrawToPng(stretched, slice(0, band), slice(0, band));
  picture.DrawToPng(stretched, slice(band, length - band), slice(band, old_length - band));
  picture.DrawToPng(stretched, slice(length - band, length), slice(old_length - band, old_length));
  picture.Assign(stretched);
}

// Opaque, over white. A small picture is first repeated into a block, or a large area would take ages.
void DrawTiled(TCanvas& canvas, const TRect& rect, const TPNGObject& picture) {
  const auto block_length = [](int length) { return length * (1 + 32 / length); };
  TBitmap block(TSize(block_length(picture.Width()), block_length(picture.Height())));
  block.Canvas().TileDraw({{}, block.Size()}, picture);
  canvas.TileDraw(rect, block);
}

void DrawDashedOutline(TCanvas& canvas, const TRect& rect) {
  canvas.Pen().SetColor(clBlack);
  canvas.Pen().SetStyle(psDash);
  canvas.Brush().SetStyle(bsClear);
  canvas.Rectangle(rect);
  canvas.Brush().SetStyle(bsSolid);
}

}  // namespace

void MakeDisabledPng(const TPNGObject& source, TPNGObject& target) {
  target.Assign(source);
  target.CreateAlpha();
  if (target.ColorType() == TPngColorType::Palette) return;
  for (int y = 0; y < target.Height(); ++y) {
    for (TPixel& pixel : target.Pixels(y)) pixel.alpha /= 3;
  }
}

const TClassInfo& TPNGImageButton::Class() {
  using T = TPNGImageButton;
  static const TClassInfo info = Describe<T, TGraphicControl>(
      L"TPNGImageButton",
      {
          Property(L"AutoSize", &T::AutoSize, &T::SetAutoSize).Default(true),
          Property(L"PngOver", &T::PngOver, &T::SetPngOver),
          Property(L"PngDown", &T::PngDown, &T::SetPngDown),
          Property(L"PngUp", &T::PngUp, &T::SetPngUp),
          Property(L"PngDisabled", &T::PngDisabled, &T::SetPngDisabled),
          Property(L"PngImg", &T::PngImg, &T::SetPngImg),
          Property(L"Icon", &T::Icon, &T::SetIcon),
          Property(L"IconOffsetX", &T::IconOffsetX, &T::SetIconOffsetX).Default(0),
          Property(L"IconOffsetY", &T::IconOffsetY, &T::SetIconOffsetY).Default(0),
          Property(L"PopupArrow", &T::PopupArrow, &T::SetPopupArrow),
          Property(L"PopupArrowOffsetX", &T::PopupArrowOffsetX, &T::SetPopupArrowOffsetX).Default(0),
          Property(L"PopupArrowOffsetY", &T::PopupArrowOffsetY, &T::SetPopupArrowOffsetY).Default(0),
          Property(L"FixedHeight", &T::FixedHeight, &T::SetFixedHeight).Default(0),
          Property(L"FixedWidth", &T::FixedWidth, &T::SetFixedWidth).Default(0),
          Property(L"FocusControl", &T::FocusControl, &T::SetFocusControl),
          Property(L"Stretch", &T::Stretch, &T::SetStretch).Default(false),
          Property(L"Tile", &T::Tile, &T::SetTile).Default(false),
          Property(L"OnPictureChange", &T::OnPictureChange),
      });
  return info;
}

TPNGImageButton::TPNGImageButton() {
  SetSize(50, 50);
  SetAutoSize(true);
  Canvas().Brush().SetColor(clBtnFace);
  for (TPNGObject* picture : {&normal_, &over_, &down_, &up_, &disabled_}) {
    picture->OnChange = [this, picture](TObject*) { PictureChanged(*picture); };
  }
  icon_.OnChange = arrow_.OnChange = [this](TObject*) { Invalidate(); };
}

void TPNGImageButton::SetParent(TWinControl* parent) {
  TGraphicControl::SetParent(parent);
  if (parent) parent->SetDoubleBuffered(true);
}

void TPNGImageButton::SetPopupMenu(TPopupMenu* menu) {
  TGraphicControl::SetPopupMenu(menu);
  Invalidate();
}

void TPNGImageButton::PictureChanged(const TPNGObject& picture) {
  if (picture.Empty() && &picture == shown_) {
    shown_ = nullptr;
  } else if (AutoSize()) {
    const TSize least = &picture == &normal_ ? TSize() : BoundsRect().Size();
    SetSize(std::max<int>(picture.Width(), least.cx), std::max<int>(picture.Height(), least.cy));
  }
  Invalidate();
  Fire(OnPictureChange);
}

bool TPNGImageButton::ShowPicture(const TPNGObject& picture) {
  return !picture.Empty() && ChangeAndInvalidate(shown_, &picture);
}

void TPNGImageButton::EnabledChanged() {
  if (!Enabled() && disabled_.Empty()) MakeDisabledPng(normal_, disabled_);
  ShowPicture(Enabled() ? normal_ : disabled_);
  TGraphicControl::EnabledChanged();
  Update();
}

void TPNGImageButton::MouseEnter() {
  if (!Enabled()) return;
  ShowPicture(over_);
  TGraphicControl::MouseEnter();
}

void TPNGImageButton::MouseLeave() {
  if (!Enabled()) return;
  ShowPicture(normal_);
  TGraphicControl::MouseLeave();
}

void TPNGImageButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button != mbLeft || !Enabled()) return;
  ShowPicture(down_);
  TGraphicControl::MouseDown(button, shift, x, y);
}

void TPNGImageButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button != mbLeft || !Enabled()) return;
  for (const TPNGObject* picture : {&up_, &over_, &normal_}) {
    if (ShowPicture(*picture)) break;
  }
  TGraphicControl::MouseUp(button, shift, x, y);
}

void TPNGImageButton::Click() {
  if (Enabled()) return TGraphicControl::Click();
  if (Action()) Action()->Execute();
}

void TPNGImageButton::DblClick() {
  if (Enabled()) TGraphicControl::DblClick();
}

// Straight on the canvas, which is the parent's buffer.
void TPNGImageButton::Paint() {
  if (!shown_ || shown_->Empty()) shown_ = &normal_;
  const TPNGObject& picture = Enabled() || disabled_.Empty() ? *shown_ : disabled_;
  if (!picture.Empty()) {
    DrawPicture(Canvas(), picture);
    DrawOverlays(Canvas());
  }
  if (picture.Empty() || IsDesigning()) DrawDashedOutline(Canvas(), ClientRect());
}

void TPNGImageButton::DrawPicture(TCanvas& canvas, const TPNGObject& picture) const {
  const TRect client = ClientRect();
  if (tile_) {
    DrawTiled(canvas, client, picture);
  } else if (!stretch_) {
    const int left = std::max(Width() - picture.Width() + 1, 0) / 2;
    const int top = std::max(Height() - picture.Height() + 1, 0) / 2;
    canvas.StretchDraw(
        {left, top, std::min(left + picture.Width(), Width()), std::min(top + picture.Height(), Height())},
        picture);
  } else if (fixed_height_ == 0 && fixed_width_ == 0) {
    canvas.StretchDraw(client, picture);
  } else {
    TPNGObject sliced;
    sliced.Assign(picture);
    StretchMiddle(sliced, TAxis::Down, fixed_height_, Height());
    StretchMiddle(sliced, TAxis::Across, fixed_width_, Width());
    canvas.StretchDraw(client, sliced);
  }
}

void TPNGImageButton::DrawOverlays(TCanvas& canvas) const {
  if (Enabled() && PopupMenu() && !arrow_.Empty()) {
    canvas.Draw(Width() - arrow_.Width() - kArrowMargin + arrow_offset_.x,
                (Height() - arrow_.Height()) / 2 + arrow_offset_.y, *arrow_.Graphic());
  }
  if (!icon_.Empty()) {
    canvas.Draw((Width() - icon_.Width()) / 2 + icon_offset_.x,
                (Height() - icon_.Height()) / 2 + icon_offset_.y, *icon_.Graphic());
  }
}

const TClassInfo& TPNGImageButtonEx::Class() {
  using T = TPNGImageButtonEx;
  static const TClassInfo info = Describe<T, TPNGImageButton>(
      L"TPNGImageButtonEx",
      {
          Property(L"FontSpace", &T::FontSpace, &T::SetFontSpace).Default(0),
          Property(L"Down", &T::Down, &T::SetDown).Default(false),
          Property(L"GroupIndex", &T::GroupIndex).Default(0),
          Property(L"Alignment", &T::Alignment, &T::SetAlignment).Default(taCenter),
          Property(L"Caption", &T::Caption, &T::SetCaption),
          Property(L"CaptionOffsetX", &T::CaptionOffsetX, &T::SetCaptionOffsetX).Default(0),
          Property(L"CaptionOffsetY", &T::CaptionOffsetY, &T::SetCaptionOffsetY).Default(0),
      });
  return info;
}

void TPNGImageButtonEx::SetDown(bool value) {
  if (ChangeAndInvalidate(is_down_, value) && IsLatched()) ReleaseGroup();
}

void TPNGImageButtonEx::ReleaseGroup() {
  if (!Parent()) return;
  for (TControl* sibling : Parent()->Controls()) {
    auto* other = dynamic_cast<TPNGImageButtonEx*>(sibling);
    if (!other || other == this || other->GroupIndex != GroupIndex) continue;
    other->SetDown(false);
    other->ShowPicture(other->PngImg());
  }
}

void TPNGImageButtonEx::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TPNGImageButton::MouseDown(button, shift, x, y);
  if (button == mbLeft && Enabled() && GroupIndex != 0 && !PngDown().Empty()) SetDown(true);
}

void TPNGImageButtonEx::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (!is_down_) TPNGImageButton::MouseUp(button, shift, x, y);
}

void TPNGImageButtonEx::MouseEnter() {
  Enabled() && IsLatched() ? Fire(OnMouseEnter) : TPNGImageButton::MouseEnter();
}

void TPNGImageButtonEx::MouseLeave() {
  Enabled() && IsLatched() ? Fire(OnMouseLeave) : TPNGImageButton::MouseLeave();
}

void TPNGImageButtonEx::Paint() {
  TPNGImageButton::Paint();
  if (caption_.empty()) return;
  const std::wstring caption = FromGbk(caption_);
  TCanvas& canvas = Canvas();
  if (!Enabled()) canvas.Font().SetColor(clGrayText);
  const TSize size = canvas.TextExtent(caption);
  int x = (Width() - size.cx) / 2;
  if (alignment_ == taLeftJustify) x = kCaptionMargin;
  if (alignment_ == taRightJustify) x = Width() - size.cx - kCaptionMargin;
  canvas.Brush().SetStyle(bsClear);
  canvas.TextRect(ClientRect(), x + caption_offset_.x, (Height() - size.cy) / 2 + caption_offset_.y, caption);
}

}  // namespace keelhall

#include "gallery/Gallery.h"

#include "controls/NVAPublic.h"
#include "controls/f_ShadowFrame.h"
#include "gallery/ControlGallery.h"
#include "gallery/PanelGallery.h"
#include "gui/Panel.h"

namespace keelhall {
namespace {

constexpr int kWidth = 960;
constexpr int kControlsHeight = 390;
constexpr int kPanelsHeight = 330;

TPanel& AddSection(TForm& form, int top, int height) {
  auto& section = form.Add<TPanel>();
  section.SetBevelOuter(bvNone);
  section.SetColor(clWhite);
  section.SetBounds(0, top, kWidth, height);
  section.SetParent(&form);
  return section;
}

}  // namespace

Owned<TForm> MakeGallery() {
  auto form = Make<TForm>();
  form->SetName(L"frmGallery");
  form->SetCaption(L"控件一览");
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetClientSize(kWidth, kControlsHeight + kPanelsHeight);
  SetDefaultFont(form->Font());
  AddControlSamples(AddSection(*form, 0, kControlsHeight));
  AddPanelSamples(AddSection(*form, kControlsHeight, kPanelsHeight));

  auto& shadow = form->Add<TFormShadow>();
  shadow.SetForm(form.get());
  form->OnShow = [&shadow](TObject*) { shadow.SetActive(true); };
  return form;
}

}  // namespace keelhall

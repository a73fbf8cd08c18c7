/*
 * Puts the controls into awkward states and expects them to survive: sizes and pictures close to
 * nothing, being freed by their own event handler, and a whole gallery opened and closed. Several
 * checks have no expectation of their own and rely on the fixture to report an exception.
 */
#include "InputFixture.h"
#include "controls/ModalSpeedButton.h"
#include "controls/NVACheckBox.h"
#include "controls/NVAEdit.h"
#include "controls/NVASpeedButton.h"
#include "controls/XPCheckBox.h"
#include "controls/XPComboBox.h"
#include "controls/f_TrovImageButton.h"
#include "gallery/Gallery.h"

namespace keelhall {
namespace {

// The fixture fails a test on any exception in a handler.
using Robustness = TInputFixture;

TEST_F(Robustness, TinySizesAndOddPicturesPaint) {
  const TRect place = Bounds(10, 10, 60, 30);
  auto& button = Put<TNVASpeedButton>(place);
  auto& box = Put<TNVACheckBox>(place);
  auto& image = Put<TPNGImageButtonEx>(place);
  auto& password = Put<TNVAEdit>(place);
  password.SetPasswordChar(L'*');
  image.SetStretch(true);
  // Bands of 10 on both sides are wider than any picture below, which has at most 2 pixels a side.
  image.SetFixedWidth(10);
  image.SetFixedHeight(10);
  button.SetNumGlyphs(1000);
  // A PNG signature with nothing after it is refused, and the box goes on into the loops below.
  EXPECT_THROW(box.Glyph().LoadFromMemory("\x89PNG\r\n\x1a\n"), EInvalidGraphic);
  const std::vector<TControl*> controls = {&button,
                                           &box,
                                           &image,
                                           &password,
                                           &Put<TNVAEdit>(place),
                                           &Put<TModalSpeedButton>(place),
                                           &Put<TXPCheckBox>(place),
                                           &Put<TXPComboBoxEx>(place)};
  for (const int picture_side : {0, 1, 2}) {
    for (TPersistent* picture : std::initializer_list<TPersistent*>{&button.GlyphNew(), &box.Glyph(),
                                                                    &image.PngImg(), &image.Icon()}) {
      // Side 0 assigns an empty picture.
      FillStrip(*picture, {picture_side, picture_side}, {clRed});
    }
    for (const TSize size : {TSize(0, 0), {1, 1}, {2, 2}, {0, 30}, {40, 1}, {40, 30}}) {
      int left = 0;
      for (TControl* control : controls) {
        control->SetCaption(L"标题");
        // Set anew for every picture, since a picture may resize its button. Steps of 42 keep
        // controls up to 40 wide from overlapping.
        control->SetBoundsRect({{left += 42, 10}, size});
      }
      // Lets the pending paint messages run, which is where a failure would show.
      Application().ProcessMessages();
    }
  }
}

TEST_F(Robustness, AControlMayBeFreedInItsOwnHandler) {
  const TRect place = Bounds(10, 10, 60, 30);
  const auto free_sender = [](TObject* sender) { static_cast<TComponent*>(sender)->Free(); };
  Drive([&](TUser& user) {
    for (const bool by_key : {false, true}) {
      // Weak turns null when its control is destroyed, which is what proves the handler freed it.
      // Both controls are made afresh for the mouse pass and the key pass.
      for (const Weak<TWinControl> control : std::initializer_list<TWinControl*>{
               &Put<TNVASpeedButton>(place), &Put<TNVACheckBox>(place.Moved(70, 0))}) {
        control->OnClick = free_sender;
        // The space key goes to the focused control.
        control->SetFocus();
        by_key ? user.Press(VK_SPACE) : user.Click(*control);
        EXPECT_FALSE(control);
      }
    }
    const Weak<TPNGImageButtonEx> image = &Put<TPNGImageButtonEx>(place);
    image->OnClick = free_sender;
    user.Click(*image);
    EXPECT_FALSE(image);

    const Weak<TNVAEdit> edit = &Put<TNVAEdit>(place);
    edit->SetCustomedHintText(L"错误");
    edit->OnChange = free_sender;
    user.Click(*edit);
    // One character is enough to raise OnChange, so the edit disappears while it is still handling
    // the input.
    user.Type(L"1");
    EXPECT_FALSE(edit);
  });
}

TEST_F(Robustness, TheGalleryLeavesNoHandleBehind) {
  const auto visit = [] {
    // ShowModal blocks until the form closes, so the second function has to close it from the
    // user's side.
    Drive([] { MakeGallery()->ShowModal(); },
          [](TUser& user) {
            TForm& gallery = user.WaitForForm(L"frmGallery");
            user.WaitForIdle();
            gallery.Close();
          });
    return LiveHandleCount();
  };
  // The first visit sets the mark, so handles that are made once and kept do not count as a leak.
  const long before = visit();
  EXPECT_EQ(visit(), before);
}

}  // namespace
}  // namespace keelhall

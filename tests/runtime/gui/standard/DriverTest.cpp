/*
 * Tests the driver that runs an action while a scripted user works the forms. Drive takes the
 * action and the script, or a script alone, and must end with an exception when either side waits
 * too long. The remaining tests check that clicks and screen pixels match what a real user would
 * cause and see.
 */
#include "host/driver/Driver.h"

#include <gmock/gmock.h>

#include "SampleForm.h"
#include "gui/LayeredWindow.h"

namespace keelhall {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Driver, FailsRatherThanHangs) {
  const auto form = Make<TfrmSample>();
  const auto show = [&] { form->ShowModal(); };
  const auto wait_in_vain = [](TUser& user) {
    user.Timeout = 200ms;
    user.WaitForForm(L"frmOther");
  };
  // The script ends without closing the modal form, so ShowModal cannot return by itself.
  const auto leave_open = [](TUser& user) { user.Timeout = 200ms; };
  const auto fail = [] { throw ERangeError(L"in the action"); };

  EXPECT_THAT([&] { Drive(show, wait_in_vain); },
              ThrowsMessage<EDriverError>(HasSubstr("the form frmOther")));
  EXPECT_THAT([&] { Drive(show, leave_open); },
              ThrowsMessage<EDriverError>(HasSubstr("the action to return")));
  // The action's own error has to come through, not the timeout of the script that is still
  // waiting.
  EXPECT_THROW(Drive(fail, wait_in_vain), ERangeError);
}

TEST(Driver, TellsTwoClicksFromADoubleClick) {
  const auto form = Make<TfrmSample>();
  int double_clicks = 0;
  form->lblTitle->OnDblClick = [&](TObject*) { ++double_clicks; };
  form->Show();
  Drive([&](TUser& user) {
    user.Click(*form->lblTitle);
    user.Click(*form->lblTitle);
    EXPECT_EQ(double_clicks, 0);
    user.DoubleClick(*form->lblTitle);
    EXPECT_EQ(double_clicks, 1);
  });
}

TEST(Driver, SeesALayeredWindowBlendedWithWhatLiesBeneath) {
  const auto form = Make<TfrmSample>();
  form->Show();
  const TPoint corner = At(*form, 320, 60);
  const auto layer = Make<TForm>();
  layer->SetBorderStyle(bsNone);
  TBitmap image({40, 20}, pf32bit);
  // The colour is premultiplied: red 51 with alpha 51 is pure red at one fifth. Over white this
  // gives 51 + 204 = 255 for red and 204 for green and blue. Only the left 20 columns are filled.
  for (int y = 0; y < 20; ++y) std::ranges::fill(image.Pixels(y).first(20), TPixel{0, 0, 51, 51});
  ASSERT_TRUE(UpdateLayeredImage(layer->Handle(), image, corner));
  layer->Show();

  Drive([&](TUser& user) {
    user.WaitForPixel(corner + TPoint(5, 5), RGB(255, 204, 204));
    user.Screenshot(*layer, L"layer.png");
  });
  TAlphaImage shot;
  shot.LoadFromFile(L"layer.png");
  ASSERT_EQ(shot.Size(), TSize(40, 20));
  EXPECT_EQ(shot.Pixels(5)[5], (TPixel{204, 204, 255, 255}));
  EXPECT_EQ(shot.Pixels(5)[25], (TPixel{255, 255, 255, 255}));
}

}  // namespace
}  // namespace keelhall

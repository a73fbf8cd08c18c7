// Every form of the library that has a definition loads from it with each of its component fields filled,
// so that a component renamed in a definition alone fails here.
#include <functional>
#include <set>

#include "controls/NVAControlMsgHint.h"
#include "support/LibraryTest.h"
#include "ui/f_AlphaLayer.h"
#include "ui/f_InputDialog.h"
#include "ui/f_MsgDlgBoxRich.h"
#include "ui/f_MsgDlgBoxRichEx.h"
#include "ui/f_PopupMessageForm.h"
#include "ui/f_QZPopupForm.h"
#include "ui/f_SelectDialog.h"
#include "ui/f_TransparentHelp.h"

namespace keelhall {
namespace {

using FormDefinitions = TLibraryTest;

TEST_F(FormDefinitions, EveryFormLoadsWithAllItsComponents) {
  // Each function creates one form under the owner it is given, which also frees it. They are
  // functions because the forms take different constructor arguments, and two are known only
  // through the function that answers their class.
  const std::function<TComponent&(TComponent & owner)> forms[] = {
      [](TComponent& owner) -> TComponent& { return owner.Add<TfrmBase>(); },
      [](TComponent& owner) -> TComponent& { return owner.Add<Tfrm_MsgDlg>(TContentKind::kPlain); },
      [](TComponent& owner) -> TComponent& { return owner.Add<Tfrm_MsgDlgRich>(TContentKind::kPlain); },
      [](TComponent& owner) -> TComponent& { return owner.Add<Tfrm_MsgDlgRichEx>(TContentKind::kUrl); },
      [](TComponent& owner) -> TComponent& { return owner.Add<TfrmPopupMsg>(); },
      [](TComponent& owner) -> TComponent& { return owner.AddOfClass(SelectDialogClass()); },
      [](TComponent& owner) -> TComponent& { return owner.AddOfClass(InputDialogClass()); },
      [](TComponent& owner) -> TComponent& { return owner.Add<TfrmQZPopup>(); },
      [](TComponent& owner) -> TComponent& { return owner.Add<TAlphaLayerForm>(); },
      [](TComponent& owner) -> TComponent& { return owner.Add<TTransparentFrom>(TGuideRequest{}, nullptr); },
      [](TComponent& owner) -> TComponent& { return owner.Add<TControlMsgHint>(); },
  };
  std::set<std::wstring> loaded;
  for (const auto& add : forms) {
    // A fresh owner for each form, so that a form is gone before the next one loads.
    const auto owner = Make<TComponent>();
    try {
      loaded.emplace(add(*owner).ClassInfo().Definition());
    } catch (const Exception& error) {
      // The failure is noted and the loop goes on, so that one run names every form that does not
      // load.
      ADD_FAILURE() << error.what();
    }
  }
  // Compares in both directions: a form missing from the list above fails here, and so does a
  // listed form whose definition is not among the expected ones. A form that failed to load is
  // missing as well.
  EXPECT_EQ(loaded, std::set<std::wstring>({KEELHALL_FORM_DEFINITIONS}));
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace keelhall

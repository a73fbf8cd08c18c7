/*
 * Registers the class info of the message box with a rich edit detail pane, tying moInfo to its
 * definition.
 */
#include "ui/f_MsgDlgBoxRich.h"

#include "rtl/Properties.h"

namespace keelhall {

const TClassInfo& Tfrm_MsgDlgRich::Class() {
  using C = Tfrm_MsgDlgRich;
  static const TClassInfo info =
      Describe<C, Tfrm_MsgDlg>(L"Tfrm_MsgDlgRich", {Property(L"moInfo", &C::moInfo)})
          .WithDefinition(L"frmMsgDlgRich");
  return info;
}

}  // namespace keelhall

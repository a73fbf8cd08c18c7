// Builds a form from its definition: UTF-8 text in resources/forms, linked in as RCDATA under the file's
// stem, which the form's class names with TClassInfo::WithDefinition.
//
//   # A comment runs to the end of its line.
//   frmLogin {                              # the form, which takes this name
//     Caption = "登录"                      # a text; the escapes are \" \\ \r \n \t
//     ClientWidth = 374                     # a number; $F48542 is hexadecimal
//     Color = clWhite                       # colours, cursors and character sets have names too
//     KeyPreview = True                     # a member of an enumeration
//     Font.Style = [fsBold, fsItalic]       # a set, here in a sub-object
//     OnShow = FormShow                     # a Handler of the form's class, or nil
//     PopupMenu = PopupMenu1                # a component of the form, wherever it is defined, or nil
//
//     pnlBody: TPanel {                     # a new component, which the form owns
//       imgLogo: TImage {                   # a control on that panel
//         Picture.Data = @Logo              # resources/pictures/Logo.png
//       }
//       memNote: TMemo { Lines = ("one", "two") }
//     }
//     lblSysTitle { Caption = "登录" }      # without a class: a component that exists already
//   }
//
// A form reads its ancestors' definitions before its own, so that one holds only what differs. Properties are
// set in the order written, and names ignore case.
//
// A published field with a component's name, `Property(L"pnlBody", &TfrmLogin::pnlBody)`, receives the
// component. Once the definitions are read, a form's component field that is still empty fails the reading,
// unless it is declared `.MayStayEmpty()`: a component renamed in the definition alone fails here, not later
// and far away. The types of these fields are also how classes are found: a definition can use any class
// that one of them has, and those of this folder. So no list of classes outlives the DLL that holds them.
#pragma once

#include <string_view>

#include "rtl/Component.h"

namespace keelhall {

// Reads the definitions of the root's class and its ancestors, and then calls every component's Loaded, the
// root's last. A bad definition raises EReadError, which names the form, the line and the property, or the
// form and the component field that it leaves empty.
void ReadFormDefinition(TComponent& root);

// The same for one definition that is no resource. Its pictures are the program's.
void ReadFormDefinition(TComponent& root, std::string_view text);

}  // namespace keelhall

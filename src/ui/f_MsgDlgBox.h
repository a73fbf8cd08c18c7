// The library's message boxes. Each answers the number of the button that was pressed, counted from the left.
#pragma once

#include <cstdint>
#include <string_view>

namespace keelhall {

// Decides a box's title, icon and buttons. Any other number is like mdBare.
enum TMsgDlgType : uint8_t {
  mdInfo,
  mdError,
  mdWarning,
  mdConfirm,
  mdYesNoCancel,
  mdYesNo,
  mdYesNoCancelCheck,
  mdYesNoCheck,
  mdSuccessCheck,
  mdOpenFolderClose,
  mdBare,            // has neither icon nor buttons
  mdConfirmChecked,  // this and the next can be confirmed only while the check box is checked
  mdInfoChecked,
  mdYesNoConfirmCheck,  // asks before it lets the check box be checked
};

// What follows "#3" in the text replaces the detail. A notice, error or warning without a text shows nothing
// and answers 1. Closing a box answers 3 when it has three buttons, and otherwise 2.
int ShowMessageByType(TMsgDlgType type, std::wstring_view text, std::wstring_view detail = {});
// The prefixes "url=" of the message and "html=", "htmlfile=" and "json=" of the detail choose the form.
int ShowMessageDialog(TMsgDlgType type, std::wstring_view message, std::wstring_view detail);

// Closing these answers 3. Unless there are exactly three captions, separated by ";", there is no button.
int ShowThreeButtonDialog(TMsgDlgType type, std::wstring_view title, std::wstring_view message,
                          std::wstring_view captions);
int ShowOneButtonDialog(TMsgDlgType type, std::wstring_view title, std::wstring_view message,
                        std::wstring_view caption);

// `checked` goes in, and comes back however the box ends. An empty title leaves it to the type.
int ShowCheckDialog(std::wstring_view title, TMsgDlgType type, std::wstring_view message, bool& checked,
                    std::wstring_view check_text, std::wstring_view confirm_text);
int ShowCheckMessage(TMsgDlgType type, std::wstring_view message, bool& checked,
                     std::wstring_view check_text);
int ShowConfirmCheckMessage(TMsgDlgType type, std::wstring_view message, bool& checked,
                            std::wstring_view check_text, std::wstring_view confirm_text);

}  // namespace keelhall

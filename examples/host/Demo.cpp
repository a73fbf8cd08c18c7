#include "Demo.h"

namespace keelhall {

std::vector<TDemoGroup> DemoGroups() {
  return {
      {L"基础函数", BaseFuncDemos()},
      {L"消息框", MessageBoxDemos()},
      {L"对话框", DialogDemos()},
      {L"进度与结果", ViewDemos()},
#ifdef SAMPLE_HOST_HAS_GALLERY
      {L"控件", GalleryDemos()},
#endif
      {L"提醒与向导", ToastAndGuideDemos()},
  };
}

}  // namespace keelhall

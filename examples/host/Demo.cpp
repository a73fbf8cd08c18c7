#include "host/Demo.h"

namespace keelhall {

std::vector<TDemoGroup> DemoGroups() {
  return {
      {L"基础函数", BaseFuncDemos()},
  };
}

}  // namespace keelhall

#include "Demo.h"

namespace keelhall {

std::vector<TDemo> BaseFuncDemos() {
  constexpr long double kAmount = 1234567.89L;
  return {
      {L"金额格式", [](TServices& services) { return services.Funcs().FormatAmount(kAmount, false).str(); },
       L"1,234,567.89"},
      {L"金额大写", [](TServices& services) { return services.Funcs().AmountToChinese(kAmount).str(); },
       L"壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分"},
      {L"下一属期", [](TServices& services) { return services.Funcs().NextPeriod(L"202412").str(); },
       L"202501"},
      {L"出生日期",
       [](TServices& services) {
         return services.Funcs().GetBirthdayFromIDNumber("11010519491231002X").str();
       },
       L"1949-12-31"},
  };
}

}  // namespace keelhall

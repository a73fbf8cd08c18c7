#include "frame/f_LocalVar.h"

#include <utility>

namespace keelhall {
namespace {

class TLocalVarObject final : public Implements<ILocalVar> {
 public:
  explicit TLocalVarObject(std::unique_ptr<TStringList> list) : list_(std::move(list)) {}

 private:
  std::unique_ptr<TStringList> list_;
};

}  // namespace

TStringList& NewLocalVar(std::unique_ptr<TStringList> list, Ref<ILocalVar>& guard) {
  TStringList& list_var = *list;
  guard = MakeRef<TLocalVarObject>(std::move(list));
  return list_var;
}

}  // namespace keelhall

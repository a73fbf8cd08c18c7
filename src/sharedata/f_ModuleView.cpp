#include "sharedata/f_ModuleView.h"

#include <span>

#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "sharedata/f_ControlDef.h"
#include "sharedata/f_ShareDataLog.h"

namespace keelhall {
namespace {

// The other process knows these names, and the members below in their order, letter for letter.
constexpr std::wstring_view kViewKinds[] = {L"MainForm", L"Module",  L"tip",      L"confirm",
                                            L"custom",   L"winform", L"inputform"};
constexpr std::wstring_view kRunStates[] = {L"starting", L"active", L"stoping", L"stoped", L"busy", L"ready"};
constexpr std::wstring_view kCommandKinds[] = {L"button", L"label", L"edit",     L"combobox",
                                               L"memo",   L"radio", L"checkbox", L"value"};

std::wstring_view NameIn(std::span<const std::wstring_view> names, uint8_t value) {
  return value < names.size() ? names[value] : std::wstring_view();
}

// Not standard JSON: line breaks and other control characters stand as they are.
std::wstring Quoted(std::wstring_view text) {
  std::wstring json = L"\"";
  for (wchar_t c : text) {
    if (c == L'\0') {
      json += L"\\u0000";
      continue;
    }
    if (c == L'"' || c == L'/' || c == L'\\') json += L'\\';
    json += c;
  }
  return json + L'"';
}

std::wstring RectJson(const TShareRect& rect) {
  return WideFormat(LR"({"y":%d,"x":%d,"w":%d,"h":%d})", rect.Y, rect.X, rect.W, rect.H);
}

std::wstring CommandJson(IControlDefInf& command) {
  const std::wstring type = Quoted(NameIn(kCommandKinds, command.GetKind()));
  const std::wstring caption = Quoted(command.GetCaption());
  const std::wstring cmd = Quoted(command.GetCmd());
  if (command.GetKind() == ckValue)
    return WideFormat(LR"({"value":%s,"type":%s,"name":%s})", caption, type, cmd);
  return WideFormat(LR"({"handle":%u,"enable":%s,"type":%s,"rect":%s,"name":%s,"cmd":%s})",
                    command.GetHandle(), command.GetEnabled() ? L"true" : L"false", type,
                    RectJson(command.GetRect()), caption, cmd);
}

}  // namespace

std::wstring_view RunStateName(uint8_t state) { return NameIn(kRunStates, state); }

void TModuleView::ClearControls() {
  while (!commands_.empty()) commands_.pop_back();
}

Ref<IControlDefInf> TModuleView::GetControl(const WideString& name) {
  for (const TCtrlInfo& command : commands_) {
    if (command.Name == name) return command.Def;
  }
  const Ref<IControlDefInf> def = MakeRef<TControlDef>();
  def->SetCmd(name);
  commands_.push_back({name, def});
  return def;
}

void TModuleView::AddControl(const WideString& name, TControl* control, uint8_t kind,
                             const WideString& caption, int x, int y, int w, int h,
                             Ref<IControlDefInf>& def) {
  auto* host = dynamic_cast<TWinControl*>(control);
  if (control && !host) {
    // Only a windowed control can be a parent, so the way up is one step.
    x += control->Left();
    y += control->Top();
    host = control->Parent();
  }
  if (!host) throw EInvalidOperation(L"Command " + name.str() + L" needs a control that lies on a window");
  def = GetControl(name);
  def->Assign(host, kind, caption, x, y, w, h);
}

void TModuleView::SetRectFromControl(TControl* control) {
  if (!control) throw EInvalidOperation(L"A view's rectangle needs a control");
  SetRect(control->Left(), control->Top(), control->Width(), control->Height());
}

WideString TModuleView::ToJson() {
  ShareDataLog("TModuleView.ToJson in");
  std::wstring json = L"None";
  if (visible_) {
    ShareDataLog(WideFormat(L"View[%s] ToJson begin", name_));
    json = BuildJson();
    ShareDataLog(WideFormat(L"ToJson End size=%d", json.size()));
  } else {
    ShareDataLog(WideFormat(L"View[%s] 当前不可见，忽略", name_));
  }
  ShareDataLog("TModuleView.ToJson out");
  return json;
}

std::wstring TModuleView::BuildJson() const {
  const bool is_popup = kind_ > vkModule;
  std::wstring json = LR"({"commands":[)";
  for (const TCtrlInfo& command : commands_) {
    if (&command != &commands_.front()) json += L',';
    json += CommandJson(*command.Def);
  }
  json += L']';
  if (is_popup) json += WideFormat(LR"(,"content":%s,"return":%s)", Quoted(content_), Quoted(return_));
  json += WideFormat(LR"(,"handle":%u,"title":%s)", handle_, Quoted(title_));
  if (is_popup) json += LR"(,"type":)" + Quoted(NameIn(kViewKinds, kind_));
  return json + WideFormat(LR"(,"rect":%s,"name":%s})", RectJson(rect_), Quoted(name_));
}

}  // namespace keelhall

// TBaseFuncs: text utilities, validators and escaping.
#include <algorithm>

#include "basefuncs/Comparisons.h"
#include "basefuncs/Escaping.h"
#include "basefuncs/Formula.h"
#include "basefuncs/IDNumbers.h"
#include "basefuncs/ParamStrings.h"
#include "basefuncs/TextUtils.h"
#include "basefuncs/Validators.h"
#include "basefuncs/f_BaseFuncImpl.h"
#include "basefuncs/f_MaskUtils.h"
#include "frame/f_Logging.h"
#include "frame/f_ServiceRegistry.h"
#include "rtl/FloatEnvironment.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

int CompareOrZero(int (*compare)(std::string_view, std::string_view), const WideString& a,
                  const WideString& b) {
  try {
    return compare(ToGbk(a), ToGbk(b));
  } catch (const std::exception&) {
    DebugLogAndGoOn(L"TBaseFuncs.ComparePadded");
    return 0;
  }
}

}  // namespace

int TBaseFuncs::PosFrom(const WideString& sub_str, const WideString& s, int offset) {
  return keelhall::PosFrom(ToGbk(sub_str), ToGbk(s), offset);
}

void TBaseFuncs::WriteParam(WideString& s, const WideString& key, const WideString& value) {
  if (const auto changed = keelhall::WriteParam(ThroughGbk(s), ThroughGbk(key), ThroughGbk(value)))
    s = *changed;
}

WideString TBaseFuncs::ReadParam(const WideString& s, const WideString& key) {
  return GetParamValue(ThroughGbk(s), ThroughGbk(key));
}

// Kept: HasParam searches the wide text, while ReadParam and WriteParam go through GBK.
bool TBaseFuncs::HasParam(const WideString& s, const WideString& key) { return keelhall::HasParam(s, key); }

void TBaseFuncs::DeleteParam(WideString& s, const WideString& key) {
  if (const auto changed = keelhall::DeleteParam(ThroughGbk(s), ThroughGbk(key))) s = *changed;
}

WideString TBaseFuncs::NewGUIDStr() { return keelhall::NewGUIDStr(); }

void TBaseFuncs::SplitAtByte(const WideString& s, int index, WideString& left, WideString& right) {
  const std::string bytes = ToGbk(s);
  const auto [head, tail] = keelhall::SplitAtByte(bytes, index);
  left = FromGbk(head);
  right = FromGbk(tail);
}

int TBaseFuncs::CompareDigits(const WideString& a, const WideString& b) {
  return keelhall::CompareDigits(ToGbk(a), ToGbk(b));
}

int TBaseFuncs::CompareTextThenNumber(const WideString& a, const WideString& b) {
  return keelhall::CompareTextThenNumber(ToGbk(a), ToGbk(b));
}

int TBaseFuncs::CompareNumberThenText(const WideString& a, const WideString& b) {
  return keelhall::CompareNumberThenText(ToGbk(a), ToGbk(b));
}

int TBaseFuncs::CompareLeftPadded(const WideString& a, const WideString& b) {
  return CompareOrZero(keelhall::CompareLeftPadded, a, b);
}

int TBaseFuncs::CompareRightPadded(const WideString& a, const WideString& b) {
  return CompareOrZero(keelhall::CompareRightPadded, a, b);
}

WideString TBaseFuncs::ReplaceAllText(const WideString& s, const WideString& old_pattern,
                                      const WideString& new_pattern) {
  return WideReplace(ThroughGbk(s), ThroughGbk(old_pattern), ThroughGbk(new_pattern),
                     rfReplaceAll | rfIgnoreCase);
}

WideString TBaseFuncs::JoinNonEmpty(const WideString& a, const WideString& sep, const WideString& b) {
  return keelhall::JoinNonEmpty(a, sep, b);
}

WideString TBaseFuncs::RemoveBlanks(const WideString& s) { return keelhall::RemoveBlanks(ThroughGbk(s)); }

WideString TBaseFuncs::PadZero(WideString& s, int len, bool at_right) {
  return s = keelhall::PadZero(s, len, at_right);
}

int TBaseFuncs::CountChar(const char* s, char c) {
  return static_cast<int>(std::ranges::count(TextOrEmpty(s), c));
}

WideString TBaseFuncs::GetDelimitedField(const char* s, int index, char sep) {
  return FromGbk(keelhall::GetDelimitedField(TextOrEmpty(s), index, sep));
}

bool TBaseFuncs::ContainsPattern(const WideString& s, const WideString& pattern) {
  return keelhall::ContainsPattern(ToGbk(s), ToGbk(pattern));
}

bool TBaseFuncs::MatchWildcard(const WideString& s, const WideString& mask) {
  return keelhall::MatchWildcard(ToGbk(s), ToGbk(mask));
}

WideString TBaseFuncs::QuoteStr(const WideString& s) { return keelhall::QuoteStr(s); }

WideString TBaseFuncs::MakeJsonPair(const WideString& key, const WideString& value, int kind) {
  return keelhall::MakeJsonPair(key, value, kind);
}

WideString TBaseFuncs::MakeQuotedJsonPair(const WideString& key, const WideString& value, int kind) {
  return MakeJsonPair(QuoteStr(key), QuoteStr(value), kind);
}

std::string TBaseFuncs::AddSelectPrompt(const std::string& s) { return keelhall::AddSelectPrompt(s); }

WideString TBaseFuncs::FormulaToExpr(const WideString& formula) {
  return keelhall::FormulaToExpr(ThroughGbk(formula));
}

WideString TBaseFuncs::GetJsonStr(const Ref<ISuperObject>& obj, const WideString& path) {
  const WideString text = obj ? obj->GetS(path) : L"";
  return text == L"null" ? L"" : text;
}

WideString TBaseFuncs::FormatQuoted(const WideString& fmt, std::span<const TFormatArg> args,
                                    const WideString& placeholder) {
  const TDefaultFloatEnvironment environment;  // Its numbers answer alike whatever the host's settings.
  return keelhall::FormatQuoted(fmt, args, placeholder);
}

int TBaseFuncs::CountHanzi(const WideString& s) { return keelhall::CountHanzi(s); }

WideString TBaseFuncs::IDNumber15To18(const char* id) {
  return FromGbk(keelhall::IDNumber15To18(TextOrEmpty(id)));
}

WideString TBaseFuncs::IDNumber18To15(const char* id) {
  return FromGbk(keelhall::IDNumber18To15(TextOrEmpty(id)));
}

WideString TBaseFuncs::GetBirthdayFromIDNumber(const char* id) {
  return FromGbk(keelhall::GetBirthdayFromIDNumber(TextOrEmpty(id)));
}

int TBaseFuncs::GetSexFromIDNumber(const char* id) { return keelhall::GetSexFromIDNumber(TextOrEmpty(id)); }

int TBaseFuncs::CheckIDNumber(const char* id, WideString& msg) {
  const TIDCheck check = keelhall::CheckIDNumber(TextOrEmpty(id));
  msg = check.message;
  return static_cast<int>(check.verdict);
}

bool TBaseFuncs::IsAlnumOrHanzi(const char* s) { return keelhall::IsAlnumOrHanzi(TextOrEmpty(s)); }

bool TBaseFuncs::IsValidEmail(const char* s) { return keelhall::IsValidEmail(TextOrEmpty(s)); }

bool TBaseFuncs::IsTelDigits(const char* s) { return IsDigits(s); }

bool TBaseFuncs::IsDigits(const char* s) { return keelhall::IsDigits(TextOrEmpty(s)); }

bool TBaseFuncs::IsNumberText(const char* s) { return keelhall::IsNumberText(TextOrEmpty(s)); }

bool TBaseFuncs::IsCodeText(const char* s) { return keelhall::IsCodeText(TextOrEmpty(s)); }

bool TBaseFuncs::IsAlnumW(const WideString& s) { return IsAlnum(ToGbk(s)); }

bool TBaseFuncs::IsAlnum(const std::string& s) { return keelhall::IsAlnum(s); }

bool TBaseFuncs::IsDigitsStr(const std::string& s) { return keelhall::IsDigits(s); }

bool TBaseFuncs::IsMixedAlnum(const std::string& s) { return keelhall::IsMixedAlnum(s); }

bool TBaseFuncs::IsMobileNo(const WideString& s) { return keelhall::IsMobileNo(ToGbk(s)); }

WideString TBaseFuncs::EscapeLikePattern(const WideString& s) {
  return keelhall::EscapeLikePattern(ThroughGbk(s));
}

WideString TBaseFuncs::XMLEncode(const WideString& s) { return keelhall::XMLEncode(ThroughGbk(s)); }

WideString TBaseFuncs::XMLDecode(const WideString& s) { return keelhall::XMLDecode(ThroughGbk(s)); }

WideString TBaseFuncs::URLEncode(const WideString& s) { return keelhall::URLEncode(s); }

WideString TBaseFuncs::URLDecode(const WideString& s) { return keelhall::URLDecode(s); }

std::string TBaseFuncs::ToHtmlEntities(const WideString& s) { return keelhall::ToHtmlEntities(s); }

std::string TBaseFuncs::WideToUTF8(const WideString& s) { return ToUtf8(s.c_str()); }

WideString TBaseFuncs::EscapeLikePatternW(const WideString& s) { return keelhall::EscapeLikePattern(s); }

WideString TBaseFuncs::EscapeLikeChars(const WideString& s) { return keelhall::EscapeLikeChars(s); }

}  // namespace keelhall

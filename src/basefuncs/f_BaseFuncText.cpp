// TBaseFuncs: text utilities, validators and escaping.
#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/NotBuiltYet.h"

namespace keelhall {

int TBaseFuncs::PosFrom(const WideString& sub_str, const WideString& s, int offset) { NotBuiltYet(); }

void TBaseFuncs::WriteParam(WideString& s, const WideString& key, const WideString& value) { NotBuiltYet(); }

WideString TBaseFuncs::ReadParam(const WideString& s, const WideString& key) { NotBuiltYet(); }

bool TBaseFuncs::HasParam(const WideString& s, const WideString& key) { NotBuiltYet(); }

void TBaseFuncs::DeleteParam(WideString& s, const WideString& key) { NotBuiltYet(); }

WideString TBaseFuncs::NewGUIDStr() { NotBuiltYet(); }

void TBaseFuncs::SplitAtByte(const WideString& s, int index, WideString& left, WideString& right) {
  NotBuiltYet();
}

int TBaseFuncs::CompareDigits(const WideString& a, const WideString& b) { NotBuiltYet(); }

int TBaseFuncs::CompareTextThenNumber(const WideString& a, const WideString& b) { NotBuiltYet(); }

int TBaseFuncs::CompareNumberThenText(const WideString& a, const WideString& b) { NotBuiltYet(); }

int TBaseFuncs::CompareLeftPadded(const WideString& a, const WideString& b) { NotBuiltYet(); }

int TBaseFuncs::CompareRightPadded(const WideString& a, const WideString& b) { NotBuiltYet(); }

WideString TBaseFuncs::ReplaceAllText(const WideString& s, const WideString& old_pattern,
                                      const WideString& new_pattern) {
  NotBuiltYet();
}

WideString TBaseFuncs::JoinNonEmpty(const WideString& a, const WideString& sep, const WideString& b) {
  NotBuiltYet();
}

WideString TBaseFuncs::RemoveBlanks(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::PadZero(WideString& s, int len, bool at_right) { NotBuiltYet(); }

int TBaseFuncs::CountChar(const char* s, char c) { NotBuiltYet(); }

WideString TBaseFuncs::GetDelimitedField(const char* s, int index, char sep) { NotBuiltYet(); }

bool TBaseFuncs::ContainsPattern(const WideString& s, const WideString& pattern) { NotBuiltYet(); }

bool TBaseFuncs::MatchWildcard(const WideString& s, const WideString& mask) { NotBuiltYet(); }

WideString TBaseFuncs::QuoteStr(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::MakeJsonPair(const WideString& key, const WideString& value, int kind) {
  NotBuiltYet();
}

WideString TBaseFuncs::MakeQuotedJsonPair(const WideString& key, const WideString& value, int kind) {
  NotBuiltYet();
}

std::string TBaseFuncs::AddSelectPrompt(const std::string& s) { NotBuiltYet(); }

WideString TBaseFuncs::FormulaToExpr(const WideString& formula) { NotBuiltYet(); }

WideString TBaseFuncs::GetJsonStr(const Ref<ISuperObject>& obj, const WideString& path) { NotBuiltYet(); }

WideString TBaseFuncs::FormatQuoted(const WideString& fmt, std::span<const TFormatArg> args,
                                    const WideString& placeholder) {
  NotBuiltYet();
}

int TBaseFuncs::CountHanzi(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::IDNumber15To18(const char* id) { NotBuiltYet(); }

WideString TBaseFuncs::IDNumber18To15(const char* id) { NotBuiltYet(); }

WideString TBaseFuncs::GetBirthdayFromIDNumber(const char* id) { NotBuiltYet(); }

int TBaseFuncs::GetSexFromIDNumber(const char* id) { NotBuiltYet(); }

int TBaseFuncs::CheckIDNumber(const char* id, WideString& msg) { NotBuiltYet(); }

bool TBaseFuncs::IsAlnumOrHanzi(const char* s) { NotBuiltYet(); }

bool TBaseFuncs::IsValidEmail(const char* s) { NotBuiltYet(); }

bool TBaseFuncs::IsTelDigits(const char* s) { NotBuiltYet(); }

bool TBaseFuncs::IsDigits(const char* s) { NotBuiltYet(); }

bool TBaseFuncs::IsNumberText(const char* s) { NotBuiltYet(); }

bool TBaseFuncs::IsCodeText(const char* s) { NotBuiltYet(); }

bool TBaseFuncs::IsAlnumW(const WideString& s) { NotBuiltYet(); }

bool TBaseFuncs::IsAlnum(const std::string& s) { NotBuiltYet(); }

bool TBaseFuncs::IsDigitsStr(const std::string& s) { NotBuiltYet(); }

bool TBaseFuncs::IsMixedAlnum(const std::string& s) { NotBuiltYet(); }

bool TBaseFuncs::IsMobileNo(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::EscapeLikePattern(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::XMLEncode(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::XMLDecode(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::URLEncode(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::URLDecode(const WideString& s) { NotBuiltYet(); }

std::string TBaseFuncs::ToHtmlEntities(const WideString& s) { NotBuiltYet(); }

std::string TBaseFuncs::WideToUTF8(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::EscapeLikePatternW(const WideString& s) { NotBuiltYet(); }

WideString TBaseFuncs::EscapeLikeChars(const WideString& s) { NotBuiltYet(); }

}  // namespace keelhall

// Hosts bind IBaseFuncs by position, so an operation must never move.
#include <bit>

#include "support/LibraryTest.h"

namespace keelhall {
namespace {

using SlotOrder = TLibraryTest;

// GCC's pointer to a virtual function holds the function's offset in the table, plus one.
template <class Method>
size_t SlotOf(Method method) {
  return (std::bit_cast<std::array<size_t, 2>>(method)[0] - 1) / sizeof(void*);
}

// Calls a slot as a host does that knows only the table, in the slot's own convention: at 32 bits the three
// of IInterface are __stdcall and the interface's own operations __thiscall, with the object in ECX. At
// 64 bits the two are one.
template <class Result, class... Args>
Result CallSlot(IBaseFuncs& funcs, int slot, std::type_identity_t<Args>... args) {
  void* const* const table = *reinterpret_cast<void* const**>(&funcs);
  if (slot < 3) {
    using Function = Result(__stdcall*)(IBaseFuncs*, Args...);
    return reinterpret_cast<Function>(table[slot])(&funcs, args...);
  }
  using Function = Result(__thiscall*)(IBaseFuncs*, Args...);
  return reinterpret_cast<Function>(table[slot])(&funcs, args...);
}

TEST_F(SlotOrder, EveryOperationKeepsItsSlot) {
#define SLOT(number, name) \
  { number, SlotOf(&IBaseFuncs::name) }
  const std::pair<size_t, size_t> slots[] = {
      SLOT(0, QueryInterface),
      SLOT(1, _AddRef),
      SLOT(2, _Release),
      SLOT(3, ParseDateTime),
      SLOT(4, ParseDateTime2),
      SLOT(5, ParseDateTime3),
      SLOT(6, ParseDateTimeDef),
      SLOT(7, ParseDateTimeDef2),
      SLOT(8, ParseDateTimeDef3),
      SLOT(9, PosFrom),
      SLOT(10, WriteParam),
      SLOT(11, ReadParam),
      SLOT(12, HasParam),
      SLOT(13, DeleteParam),
      SLOT(14, NewGUIDStr),
      SLOT(15, NewTempFileName),
      SLOT(16, FormatPeriodDate),
      SLOT(17, ChineseMonthToPeriod),
      SLOT(18, DayToDashedDate),
      SLOT(19, DateToChineseText),
      SLOT(20, GetDatePart),
      SLOT(21, SplitAtByte),
      SLOT(22, IDNumber15To18),
      SLOT(23, IDNumber18To15),
      SLOT(24, GetBirthdayFromIDNumber),
      SLOT(25, GetSexFromIDNumber),
      SLOT(26, CheckIDNumber),
      SLOT(27, IsAlnumOrHanzi),
      SLOT(28, IsValidEmail),
      SLOT(29, IsTelDigits),
      SLOT(30, IsDigits),
      SLOT(31, IsNumberText),
      SLOT(32, IsCodeText),
      SLOT(33, RunAndWait),
      SLOT(34, IsCapsLockOn),
      SLOT(35, IsNumLockOn),
      SLOT(36, IsScrollLockOn),
      SLOT(37, VariantToStream),
      SLOT(38, StreamToVariant),
      SLOT(39, CheckFolderPath),
      SLOT(40, GetTempDir),
      SLOT(41, DeleteDirFull),
      SLOT(42, GetDiskFree),
      SLOT(43, GetDiskSize),
      SLOT(44, ListLogicalDrives),
      SLOT(45, IsValidFileName),
      SLOT(46, GetLocalIP),
      SLOT(47, FormatAmount),
      SLOT(48, CompareDigits),
      SLOT(49, CompareTextThenNumber),
      SLOT(50, CompareNumberThenText),
      SLOT(51, CompareLeftPadded),
      SLOT(52, CompareRightPadded),
      SLOT(53, ReplaceAllText),
      SLOT(54, JoinNonEmpty),
      SLOT(55, IniEraseSection),
      SLOT(56, IniSectionExists),
      SLOT(57, IniDeleteKey),
      SLOT(58, IniReadString),
      SLOT(59, IniWriteString),
      SLOT(60, RegReadString),
      SLOT(61, RegWriteString),
      SLOT(62, ClearDir),
      SLOT(63, CopyDir),
      SLOT(64, FindFiles),
      SLOT(65, PeriodFirstDay),
      SLOT(66, PeriodLastDay),
      SLOT(67, PrevPeriod),
      SLOT(68, NextPeriod),
      SLOT(69, DecStr),
      SLOT(70, IncStr),
      SLOT(71, PeriodStartOfMonth),
      SLOT(72, PeriodEndOfMonth),
      SLOT(73, YearOfDate),
      SLOT(74, DateToPeriod),
      SLOT(75, EscapeLikePattern),
      SLOT(76, RoundFloat),
      SLOT(77, AmountToChinese),
      SLOT(78, FormatFloatByType),
      SLOT(79, BoolToStr01),
      SLOT(80, StrIsOne),
      SLOT(81, BoolToInt),
      SLOT(82, XMLEncode),
      SLOT(83, XMLDecode),
      SLOT(84, TodayStr),
      SLOT(85, NowStampStr),
      SLOT(86, NowStampStr2),
      SLOT(87, CryptEncodeStr),
      SLOT(88, CryptDecodeStr),
      SLOT(89, EncryptFileDigest),
      SLOT(90, DecryptFileDigest),
      SLOT(91, EncryptFileDES),
      SLOT(92, DecryptFileDES),
      SLOT(93, ZipFileList),
      SLOT(94, ZipFileList2),
      SLOT(95, UnZipAndList),
      SLOT(96, UnZipFile),
      SLOT(97, ZipFileListPwd),
      SLOT(98, UnZipFilePwd),
      SLOT(99, RemoveBlanks),
      SLOT(100, CreateMemDataSet),
      SLOT(101, MakeTriple),
      SLOT(102, GetClipboardText),
      SLOT(103, PadZero),
      SLOT(104, IsFileInUse),
      SLOT(105, CheckExportFile),
      SLOT(106, CountChar),
      SLOT(107, GetDelimitedField),
      SLOT(108, StrToIntZero),
      SLOT(109, ContainsPattern),
      SLOT(110, MatchWildcard),
      SLOT(111, QuoteStr),
      SLOT(112, MakeJsonPair),
      SLOT(113, MakeQuotedJsonPair),
      SLOT(114, DashDate),
      SLOT(115, AddSelectPrompt),
      SLOT(116, FormulaToExpr),
      SLOT(117, MD5Str),
      SLOT(118, IsAlnumW),
      SLOT(119, GetShellFolder),
      SLOT(120, KillAllProcessByFileName),
      SLOT(121, FindProcessByFileName),
      SLOT(122, RegisterComDll),
      SLOT(123, IsAlnum),
      SLOT(124, URLEncode),
      SLOT(125, URLDecode),
      SLOT(126, GetUniqueFileName),
      SLOT(127, GetMACAddress),
      SLOT(128, GetJsonStr),
      SLOT(129, ToHtmlEntities),
      SLOT(130, IsFileInUseW),
      SLOT(131, GetGZCompressStr),
      SLOT(132, DecompressGZString),
      SLOT(133, NewCheckedID),
      SLOT(134, CheckCheckedID),
      SLOT(135, IsDigitsStr),
      SLOT(136, LockGlobal),
      SLOT(137, UnlockGlobal),
      SLOT(138, EncryptStr),
      SLOT(139, DecryptStr),
      SLOT(140, WideToUTF8),
      SLOT(141, EscapeLikePatternW),
      SLOT(142, FormatQuoted),
      SLOT(143, ShowPopup),
      SLOT(144, GetShareData),
      SLOT(145, GetNavData),
      SLOT(146, EncryptFileAES),
      SLOT(147, DecryptFileAES),
      SLOT(148, MakeDeclareFile),
      SLOT(149, EscapeLikeChars),
      SLOT(150, DeleteDirFullEx),
      SLOT(151, IsMixedAlnum),
      SLOT(152, GlobalAccessCall),
      SLOT(153, IsMobileNo),
      SLOT(154, CountHanzi),
      SLOT(155, DecryptStrAES),
  };
#undef SLOT
  for (const auto& [promised, actual] : slots) EXPECT_EQ(actual, promised);
}

TEST_F(SlotOrder, TheBuiltLibraryAnswersByPosition) {
  const int count = CallSlot<int>(*funcs_, 1);
  EXPECT_EQ(CallSlot<int>(*funcs_, 2), count - 1);
  EXPECT_EQ((CallSlot<TDateTime, const WideString&>(*funcs_, 3, L"20240315")), 45366);
  EXPECT_EQ((CallSlot<int, const WideString&>(*funcs_, 108, L"42")), 42);
  CallSlot<void>(*funcs_, 136);
  CallSlot<void>(*funcs_, 137);
  EXPECT_EQ((CallSlot<int, const WideString&>(*funcs_, 154, L"a报税")), 2);
}

}  // namespace
}  // namespace keelhall

// Hosts and the library call each other's interfaces by position, so an operation must never move. Each
// interface that a host sees has its table here.
#include <bit>
#include <span>

#include "support/LibraryTest.h"

namespace keelhall {
namespace {

using SlotOrder = TLibraryTest;

// GCC's pointer to a virtual function holds the function's offset in the table, plus one. This relies on that
// layout of member pointers, which the Itanium C++ ABI gives GCC; another compiler would need another
// reading.
template <class Method>
size_t SlotOf(Method method) {
  return (std::bit_cast<std::array<size_t, 2>>(method)[0] - 1) / sizeof(void*);
}

struct TSlot {
  size_t promised;
  size_t actual;
  const char* name;
};

#define SLOT(number, name) \
  TSlot { number, SlotOf(&I::name), #name }

// The slots of I from 3 on, every one in its place; the three of IInterface come first in each interface.
template <class I>
void ExpectSlots(std::initializer_list<TSlot> own) {
  const TSlot first[] = {SLOT(0, QueryInterface), SLOT(1, _AddRef), SLOT(2, _Release)};
  size_t next = 0;
  for (const std::span<const TSlot> part : {std::span<const TSlot>(first), std::span<const TSlot>(own)}) {
    for (const auto& [promised, actual, name] : part) {
      EXPECT_EQ(promised, next++) << "the table skips a slot before " << name;
      EXPECT_EQ(actual, promised) << name << " has moved";
    }
  }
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

TEST(SlotTable, IBaseFuncs) {
  using I = IBaseFuncs;
  ExpectSlots<I>({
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
  });
}

TEST(SlotTable, IStreamInf) {
  using I = IStreamInf;
  ExpectSlots<I>({
      SLOT(3, Reserved3),
      SLOT(4, Reserved4),
      SLOT(5, GetSize),
      SLOT(6, SetPosition),
      SLOT(7, SetSize),
      SLOT(8, Reserved8),
      SLOT(9, Read),
      SLOT(10, Write),
  });
}

TEST(SlotTable, IStringsInf) {
  using I = IStringsInf;
  ExpectSlots<I>({
      SLOT(3, Reserved3),    SLOT(4, Reserved4),   SLOT(5, Reserved5),   SLOT(6, Reserved6),
      SLOT(7, Reserved7),    SLOT(8, Reserved8),   SLOT(9, Reserved9),   SLOT(10, Reserved10),
      SLOT(11, Reserved11),  SLOT(12, Reserved12), SLOT(13, Reserved13), SLOT(14, Reserved14),
      SLOT(15, Reserved15),  SLOT(16, Reserved16), SLOT(17, Reserved17), SLOT(18, Reserved18),
      SLOT(19, Reserved19),  SLOT(20, Reserved20), SLOT(21, Reserved21), SLOT(22, Reserved22),
      SLOT(23, Reserved23),  SLOT(24, Reserved24), SLOT(25, Reserved25), SLOT(26, Reserved26),
      SLOT(27, Reserved27),  SLOT(28, Reserved28), SLOT(29, Reserved29), SLOT(30, Reserved30),
      SLOT(31, Add),         SLOT(32, Reserved32), SLOT(33, Reserved33), SLOT(34, Reserved34),
      SLOT(35, BeginUpdate), SLOT(36, Clear),      SLOT(37, Reserved37), SLOT(38, EndUpdate),
  });
}

TEST(SlotTable, IBusinessObject) {
  using I = IBusinessObject;
  ExpectSlots<I>({
      SLOT(3, GetTagText),
      SLOT(4, GetRefCount),
      SLOT(5, GetPropKind),
      SLOT(6, GetPropKindByName),
      SLOT(7, GetPropCount),
      SLOT(8, GetPropName),
      SLOT(9, GetPropText),
      SLOT(10, GetPropTextByName),
      SLOT(11, SetTagText),
      SLOT(12, SetPropText),
      SLOT(13, SetPropTextByName),
      SLOT(14, GetInstance),
      SLOT(15, CopyFrom),
      SLOT(16, ClearProps),
      SLOT(17, HasProperty),
      SLOT(18, IndexOfProperty),
  });
}

TEST(SlotTable, IDebugger) {
  using I = IDebugger;
  ExpectSlots<I>({
      SLOT(3, IsEnabled),
      SLOT(4, EnterMethod),
      SLOT(5, ExitMethod),
      SLOT(6, Send),
      SLOT(7, LogError),
      SLOT(8, LogErrorW),
  });
}

TEST(SlotTable, IGlobalCryptService) {
  using I = IGlobalCryptService;
  ExpectSlots<I>({
      SLOT(3, EncryptDeclareFile),
      SLOT(4, EncryptDeclareFileEx),
  });
}

TEST(SlotTable, IGlobalSystemInfo) {
  using I = IGlobalSystemInfo;
  ExpectSlots<I>({
      SLOT(3, GetSystemCode),
      SLOT(4, SetIntPair),
  });
}

TEST(SlotTable, IGlobalDeclareInfo) {
  using I = IGlobalDeclareInfo;
  ExpectSlots<I>({
      SLOT(3, GetDeclareFileMode),
  });
}

TEST(SlotTable, IGlobalAccess) {
  using I = IGlobalAccess;
  ExpectSlots<I>({
      SLOT(3, GetCryptService),
      SLOT(4, GetSystemInfo),
      SLOT(5, GetDeclareInfo),
      SLOT(6, GetDeclareKey),
      SLOT(7, GetAESKey),
  });
}

TEST(SlotTable, INamedClassList) {
  using I = INamedClassList;
  ExpectSlots<I>({
      SLOT(3, GetObject),
      SLOT(4, SetObject),
      SLOT(5, AddObject),
      SLOT(6, IndexOf),
      SLOT(7, Delete),
  });
}

TEST(SlotTable, IMemDataSet) {
  using I = IMemDataSet;
  ExpectSlots<I>({
      SLOT(3, GetInfoText),
      SLOT(4, FieldDefCount),
      SLOT(5, FieldExists),
      SLOT(6, GetFieldName),
      SLOT(7, RecordCount),
      SLOT(8, RecNo),
      SLOT(9, GetAsString),
      SLOT(10, GetAsFloat),
      SLOT(11, GetAsDateTime),
      SLOT(12, GetAsInteger),
      SLOT(13, GetAsStringByName),
      SLOT(14, GetAsFloatByName),
      SLOT(15, GetAsDateTimeByName),
      SLOT(16, GetAsIntegerByName),
      SLOT(17, GetOnGetText),
      SLOT(18, GetOnSetText),
      SLOT(19, GetOnGetTextByName),
      SLOT(20, GetOnSetTextByName),
      SLOT(21, SetAsString),
      SLOT(22, SetAsFloat),
      SLOT(23, SetAsDateTime),
      SLOT(24, SetAsInteger),
      SLOT(25, SetAsStringByName),
      SLOT(26, SetAsFloatByName),
      SLOT(27, SetAsDateTimeByName),
      SLOT(28, SetAsIntegerByName),
      SLOT(29, SetOnGetText),
      SLOT(30, SetOnSetText),
      SLOT(31, SetOnGetTextByName),
      SLOT(32, SetOnSetTextByName),
      SLOT(33, ClearFields),
      SLOT(34, EmptyTable),
      SLOT(35, AddFieldDef),
      SLOT(36, Append),
      SLOT(37, Edit),
      SLOT(38, Post),
      SLOT(39, Eof),
      SLOT(40, Bof),
      SLOT(41, Next),
      SLOT(42, Prior),
      SLOT(43, Open),
      SLOT(44, Close),
      SLOT(45, Active),
      SLOT(46, GetSelf),
      SLOT(47, GetDataSet),
  });
}

TEST(SlotTable, IHostRegistry) {
  using I = IHostRegistry;
  ExpectSlots<I>({
      SLOT(3, GetNamedClassList),
  });
}

TEST(SlotTable, IServiceFactory) {
  using I = IServiceFactory;
  ExpectSlots<I>({
      SLOT(3, GetRegistry),
      SLOT(4, GetDebugger),
      SLOT(5, FindSingleton),
      SLOT(6, FindNamedInstance),
      SLOT(7, RegisterSingleton),
      SLOT(8, RegisterNamedInstance),
      SLOT(9, RegisterIntfVar),
      SLOT(10, IsIntfVarRegistered),
      SLOT(11, CreateSingleton),
      SLOT(12, CreateNamedInstance),
  });
}

TEST(SlotTable, IControlDefInf) {
  using I = IControlDefInf;
  ExpectSlots<I>({
      SLOT(3, GetCaption),
      SLOT(4, GetKind),
      SLOT(5, GetEnabled),
      SLOT(6, GetHandle),
      SLOT(7, GetCmd),
      SLOT(8, SetCaption),
      SLOT(9, SetKind),
      SLOT(10, SetEnabled),
      SLOT(11, SetHandle),
      SLOT(12, SetCmd),
      SLOT(13, SetRect),
      SLOT(14, GetRect),
      SLOT(15, ScheduleRect),
      SLOT(16, Assign),
      SLOT(17, SetValue),
  });
}

TEST(SlotTable, IModuleViewDataInf) {
  using I = IModuleViewDataInf;
  ExpectSlots<I>({
      SLOT(3, GetHandle),      SLOT(4, GetName),
      SLOT(5, SetHandle),      SLOT(6, SetName),
      SLOT(7, GetKind),        SLOT(8, SetKind),
      SLOT(9, GetVisible),     SLOT(10, SetVisible),
      SLOT(11, GetTitle),      SLOT(12, SetTitle),
      SLOT(13, GetContent),    SLOT(14, SetContent),
      SLOT(15, GetReturn),     SLOT(16, SetReturn),
      SLOT(17, GetState),      SLOT(18, SetState),
      SLOT(19, ClearControls), SLOT(20, SetRect),
      SLOT(21, ToJson),        SLOT(22, GetControl),
      SLOT(23, AddControl),    SLOT(24, SetRectFromControl),
  });
}

TEST(SlotTable, IShareDataInf) {
  using I = IShareDataInf;
  ExpectSlots<I>({
      SLOT(3, Clear),
      SLOT(4, GetValue),
      SLOT(5, SetValue),
      SLOT(6, SaveToStream),
      SLOT(7, LoadFromStream),
      SLOT(8, SaveToShareMem),
      SLOT(9, LoadFromShareMem),
      SLOT(10, GetCount),
      SLOT(11, GetMainView),
      SLOT(12, GetModuleView),
      SLOT(13, GetPopupView),
      SLOT(14, FindControl),
      SLOT(15, IsSuspended),
      SLOT(16, Log),
      SLOT(17, OpenedPopup),
      SLOT(18, ClosedPopup),
      SLOT(19, BackupPopupView),
      SLOT(20, RestorePopupView),
      SLOT(21, SetModuleRunState),
      SLOT(22, SetSuspended),
  });
}

TEST(SlotTable, IProgressView) {
  using I = IProgressView;
  ExpectSlots<I>({
      SLOT(3, GetRowCount),
      SLOT(4, GetCaption),
      SLOT(5, GetCurrentRow),
      SLOT(6, GetHasBorder),
      SLOT(7, GetShowTimeLeft),
      SLOT(8, GetMax),
      SLOT(9, GetMin),
      SLOT(10, GetPosition),
      SLOT(11, GetBarColor),
      SLOT(12, GetPercentage),
      SLOT(13, GetPosTextPrefix),
      SLOT(14, GetPosTextSuffix),
      SLOT(15, GetPrompt),
      SLOT(16, GetAnimate),
      SLOT(17, GetStayOnTop),
      SLOT(18, IsShowing),
      SLOT(19, SetTitle),
      SLOT(20, SetCurrentRow),
      SLOT(21, SetShowTimeLeft),
      SLOT(22, SetMax),
      SLOT(23, SetMin),
      SLOT(24, SetPosition),
      SLOT(25, SetBarColor),
      SLOT(26, SetPercentage),
      SLOT(27, SetPosTextPrefix),
      SLOT(28, SetPosTextSuffix),
      SLOT(29, SetPrompt),
      SLOT(30, SetHasBorder),
      SLOT(31, SetAnimate),
      SLOT(32, SetStayOnTop),
      SLOT(33, Show),
      SLOT(34, Start),
      SLOT(35, Hide),
      SLOT(36, AddRow),
      SLOT(37, Reserved37),
      SLOT(38, Reset),
      SLOT(39, PushRange),
      SLOT(40, PopRange),
  });
}

TEST(SlotTable, ISplashView) {
  using I = ISplashView;
  ExpectSlots<I>({
      SLOT(3, GetCaption),
      SLOT(4, GetHasBorder),
      SLOT(5, GetText),
      SLOT(6, GetAnimate),
      SLOT(7, GetStayOnTop),
      SLOT(8, SetTitle),
      SLOT(9, SetHasBorder),
      SLOT(10, SetText),
      SLOT(11, SetAnimate),
      SLOT(12, SetStayOnTop),
      SLOT(13, Show),
      SLOT(14, ShowText),
      SLOT(15, Hide),
      SLOT(16, ClearText),
  });
}

TEST(SlotTable, IResultListView) {
  using I = IResultListView;
  ExpectSlots<I>({
      SLOT(3, GetResult),  SLOT(4, GetButtonCount), SLOT(5, GetButtonCaptions), SLOT(6, GetText),
      SLOT(7, GetCaption), SLOT(8, GetStayOnTop),   SLOT(9, GetOnButtonClick),  SLOT(10, SetButtonCaptions),
      SLOT(11, SetText),   SLOT(12, SetTitle),      SLOT(13, SetStayOnTop),     SLOT(14, SetOnButtonClick),
      SLOT(15, Show),      SLOT(16, Hide),          SLOT(17, ShowModal),        SLOT(18, ShowText),
      SLOT(19, ShowFile),  SLOT(20, Reset),         SLOT(21, ShowTextEx),       SLOT(22, ShowFileEx),
  });
}

TEST(SlotTable, IUIService) {
  using I = IUIService;
  ExpectSlots<I>({
      SLOT(3, ShowInfo),
      SLOT(4, ShowWarning),
      SLOT(5, ShowError),
      SLOT(6, Confirm),
      SLOT(7, AskYesNoCancel),
      SLOT(8, AskYesNo),
      SLOT(9, AskYesNoCancelCheck),
      SLOT(10, AskYesNoCheck),
      SLOT(11, ShowSuccessCheck),
      SLOT(12, SelectFolder),
      SLOT(13, OpenFile),
      SLOT(14, SaveFile),
      SLOT(15, ShowResultText),
      SLOT(16, ShowResultFile),
      SLOT(17, GetResultListView),
      SLOT(18, GetProgressView),
      SLOT(19, GetSplashView),
      SLOT(20, SelectItem),
      SLOT(21, ShowSuccessCheckTitled),
      SLOT(22, ShowGuide),
      SLOT(23, InputText),
      SLOT(24, AskOpenFolderClose),
      SLOT(25, AskThreeButtons),
      SLOT(26, AskOneButton),
      SLOT(27, ConfirmChecked),
      SLOT(28, InfoChecked),
      SLOT(29, AskYesNoConfirmCheck),
  });
}

#undef SLOT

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

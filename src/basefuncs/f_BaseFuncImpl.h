// The service object behind IBaseFuncs. It converts at the boundary and forwards to the families' free
// functions; the forwarders stand in the f_BaseFunc*.cpp files.
#pragma once

#include "frame/f_BusinessObject.h"
#include "keelhall/f_BaseFuncIntf.h"
#include "keelhall/f_ShareData_inf.h"

namespace keelhall {

// The unit's start-up and shut-down, at load and unload.
void InitializeBaseFuncs();
void FinalizeBaseFuncs();

class TBaseFuncs final : public Implements<IBaseFuncs, TBusinessObject> {
  KEELHALL_CLASS()

 public:
  TDateTime ParseDateTime(const WideString& s) override;
  TDateTime ParseDateTime2(const WideString& s) override;
  TDateTime ParseDateTime3(const WideString& s) override;
  TDateTime ParseDateTimeDef(const WideString& s, TDateTime fallback) override;
  TDateTime ParseDateTimeDef2(const WideString& s, TDateTime fallback) override;
  TDateTime ParseDateTimeDef3(const WideString& s, TDateTime fallback) override;
  int PosFrom(const WideString& sub_str, const WideString& s, int offset) override;
  void WriteParam(WideString& s, const WideString& key, const WideString& value) override;
  WideString ReadParam(const WideString& s, const WideString& key) override;
  bool HasParam(const WideString& s, const WideString& key) override;
  void DeleteParam(WideString& s, const WideString& key) override;
  WideString NewGUIDStr() override;
  WideString NewTempFileName(const WideString& suffix) override;
  WideString FormatPeriodDate(const WideString& period, const WideString& fmt) override;
  WideString ChineseMonthToPeriod(const WideString& s) override;
  WideString DayToDashedDate(const WideString& day) override;
  WideString DateToChineseText(const WideString& s) override;
  WideString GetDatePart(const WideString& day, int part) override;
  void SplitAtByte(const WideString& s, int index, WideString& left, WideString& right) override;
  WideString IDNumber15To18(const char* id) override;
  WideString IDNumber18To15(const char* id) override;
  WideString GetBirthdayFromIDNumber(const char* id) override;
  int GetSexFromIDNumber(const char* id) override;
  int CheckIDNumber(const char* id, WideString& msg) override;
  bool IsAlnumOrHanzi(const char* s) override;
  bool IsValidEmail(const char* s) override;
  bool IsTelDigits(const char* s) override;
  bool IsDigits(const char* s) override;
  bool IsNumberText(const char* s) override;
  bool IsCodeText(const char* s) override;
  int RunAndWait(const WideString& cmd_line, uint16_t show_cmd) override;
  bool IsCapsLockOn() override;
  bool IsNumLockOn() override;
  bool IsScrollLockOn() override;
  void VariantToStream(const Variant& data, const Ref<IStreamInf>& stream) override;
  void StreamToVariant(const Ref<IStreamInf>& stream, Variant& data) override;
  WideString CheckFolderPath(const WideString& path) override;
  WideString GetTempDir() override;
  void DeleteDirFull(const WideString& path) override;
  int64_t GetDiskFree(char drive) override;
  int64_t GetDiskSize(char drive) override;
  void ListLogicalDrives(const Ref<IStringsInf>& list) override;
  bool IsValidFileName(const WideString& name) override;
  WideString GetLocalIP() override;
  WideString FormatAmount(long double value, bool three_decimals) override;
  int CompareDigits(const WideString& a, const WideString& b) override;
  int CompareTextThenNumber(const WideString& a, const WideString& b) override;
  int CompareNumberThenText(const WideString& a, const WideString& b) override;
  int CompareLeftPadded(const WideString& a, const WideString& b) override;
  int CompareRightPadded(const WideString& a, const WideString& b) override;
  WideString ReplaceAllText(const WideString& s, const WideString& old_pattern,
                            const WideString& new_pattern) override;
  WideString JoinNonEmpty(const WideString& a, const WideString& sep, const WideString& b) override;
  void IniEraseSection(const WideString& file_name, const WideString& section) override;
  bool IniSectionExists(const WideString& file_name, const WideString& section) override;
  void IniDeleteKey(const WideString& file_name, const WideString& section, const WideString& key) override;
  WideString IniReadString(const WideString& file_name, const WideString& section, const WideString& key,
                           const WideString& fallback) override;
  bool IniWriteString(const WideString& file_name, const WideString& section, const WideString& key,
                      const WideString& value) override;
  WideString RegReadString(const WideString& key_path, const WideString& sub_key,
                           const WideString& value_name, const WideString& fallback) override;
  void RegWriteString(const WideString& key_path, const WideString& sub_key, const WideString& value_name,
                      const WideString& value) override;
  void ClearDir(const WideString& path, bool recursive) override;
  int CopyDir(const WideString& source, const WideString& dest) override;
  void FindFiles(const WideString& folder, const Ref<IStringsInf>& list, const WideString& mask) override;
  TDateTime PeriodFirstDay(const WideString& period) override;
  TDateTime PeriodLastDay(const WideString& period) override;
  WideString PrevPeriod(const WideString& period) override;
  WideString NextPeriod(const WideString& period) override;
  WideString DecStr(const WideString& s) override;
  WideString IncStr(const WideString& s) override;
  TDateTime PeriodStartOfMonth(const WideString& period) override;
  TDateTime PeriodEndOfMonth(const WideString& period) override;
  uint16_t YearOfDate(TDateTime d) override;
  WideString DateToPeriod(TDateTime d) override;
  WideString EscapeLikePattern(const WideString& s) override;
  double RoundFloat(int decimals, double value) override;
  WideString AmountToChinese(long double value) override;
  WideString FormatFloatByType(double value, int kind) override;
  WideString BoolToStr01(bool b) override;
  bool StrIsOne(const WideString& s) override;
  int BoolToInt(bool b) override;
  WideString XMLEncode(const WideString& s) override;
  WideString XMLDecode(const WideString& s) override;
  WideString TodayStr() override;
  WideString NowStampStr() override;
  WideString NowStampStr2() override;
  std::string CryptEncodeStr(const std::string& s) override;
  std::string CryptDecodeStr(const std::string& s) override;
  int EncryptFileDigest(const WideString& source, const WideString& dest, const WideString& key) override;
  int DecryptFileDigest(const WideString& source, const WideString& dest, const WideString& key) override;
  bool EncryptFileDES(const WideString& source, const WideString& dest, const WideString& key,
                      bool delete_source) override;
  bool DecryptFileDES(const WideString& source, const WideString& dest, const WideString& key,
                      bool delete_source) override;
  bool ZipFileList(const WideString& file_list, const WideString& zip_name) override;
  bool ZipFileList2(const WideString& file_list, const WideString& zip_name) override;
  bool UnZipAndList(const WideString& zip_name, const WideString& dest_dir, WideString& file_list) override;
  bool UnZipFile(const WideString& zip_name, const WideString& dest_dir, bool recreate_dirs) override;
  bool ZipFileListPwd(const WideString& file_list, const WideString& zip_name,
                      const WideString& password) override;
  bool UnZipFilePwd(const WideString& zip_name, const WideString& dest_dir, bool recreate_dirs,
                    const WideString& password) override;
  WideString RemoveBlanks(const WideString& s) override;
  Ref<IMemDataSet> CreateMemDataSet() override;
  TTriple MakeTriple(int a, int b, int c) override;
  bool GetClipboardText(WideString& r) override;
  WideString PadZero(WideString& s, int len, bool at_right) override;
  bool IsFileInUse(const char* file_name) override;
  bool CheckExportFile(const WideString& file_name) override;
  int CountChar(const char* s, char c) override;
  WideString GetDelimitedField(const char* s, int index, char sep) override;
  int StrToIntZero(const WideString& s) override;
  bool ContainsPattern(const WideString& s, const WideString& pattern) override;
  bool MatchWildcard(const WideString& s, const WideString& mask) override;
  WideString QuoteStr(const WideString& s) override;
  WideString MakeJsonPair(const WideString& key, const WideString& value, int kind) override;
  WideString MakeQuotedJsonPair(const WideString& key, const WideString& value, int kind) override;
  void DashDate(WideString& s) override;
  std::string AddSelectPrompt(const std::string& s) override;
  WideString FormulaToExpr(const WideString& formula) override;
  WideString MD5Str(const WideString& s) override;
  bool IsAlnumW(const WideString& s) override;
  WideString GetShellFolder(const WideString& name) override;
  bool KillAllProcessByFileName(const char* exe_name) override;
  bool FindProcessByFileName(const char* exe_name, int& process_id) override;
  bool RegisterComDll(const std::string& file_name) override;
  bool IsAlnum(const std::string& s) override;
  WideString URLEncode(const WideString& s) override;
  WideString URLDecode(const WideString& s) override;
  bool GetUniqueFileName(WideString& file_name) override;
  WideString GetMACAddress() override;
  WideString GetJsonStr(const Ref<ISuperObject>& obj, const WideString& path) override;
  std::string ToHtmlEntities(const WideString& s) override;
  bool IsFileInUseW(const wchar_t* file_name) override;
  std::string GetGZCompressStr(const std::string& s) override;
  bool DecompressGZString(const std::string& s, std::string& r) override;
  std::string NewCheckedID(const std::string& data) override;
  bool CheckCheckedID(const std::string& data, const std::string& id) override;
  bool IsDigitsStr(const std::string& s) override;
  void LockGlobal() override;
  void UnlockGlobal() override;
  WideString EncryptStr(const std::string& s) override;
  WideString DecryptStr(const std::string& s) override;
  std::string WideToUTF8(const WideString& s) override;
  WideString EscapeLikePatternW(const WideString& s) override;
  WideString FormatQuoted(const WideString& fmt, std::span<const TFormatArg> args,
                          const WideString& placeholder) override;
  void ShowPopup(int sender_wnd, int msg_id, const WideString& title, const WideString& content,
                 int seconds) override;
  Ref<IShareDataInf> GetShareData() override;
  Ref<IShareDataInf> GetNavData() override;
  bool EncryptFileAES(const WideString& source, const WideString& dest, const WideString& key,
                      bool delete_source) override;
  bool DecryptFileAES(const WideString& source, const WideString& dest, const WideString& key,
                      bool delete_source) override;
  bool MakeDeclareFile(const WideString& source, const WideString& dest) override;
  WideString EscapeLikeChars(const WideString& s) override;
  int DeleteDirFullEx(const WideString& path) override;
  bool IsMixedAlnum(const std::string& s) override;
  void GlobalAccessCall(int a, int b) override;
  bool IsMobileNo(const WideString& s) override;
  int CountHanzi(const WideString& s) override;
  std::string DecryptStrAES(const std::string& data, const std::string& key) override;

 private:
  ~TBaseFuncs() override;

  Ref<IShareDataInf> share_data_;
  Ref<IShareDataInf> nav_data_;
};

}  // namespace keelhall

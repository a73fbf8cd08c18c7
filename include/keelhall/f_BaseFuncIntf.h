// The base functions: text, dates, amounts, identity numbers, files, the system, encryption and archives.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "keelhall/f_ArgumentIntf.h"
#include "rtl/Format.h"
#include "rtl/Interface.h"
#include "rtl/SuperObject.h"
#include "rtl/Variant.h"
#include "rtl/WideString.h"

namespace keelhall {

struct IMemDataSet;
struct IShareDataInf;

// What the poster of a toast gets when the user views it; wParam is the toast's MsgID.
inline constexpr UINT kPopupViewedMessage = 9034;

struct TTriple {
  int A = 0;
  int B = 0;
  int C = 0;
};

// Each operation's comment opens with its slot. Most work on the GBK form of their texts, in which characters
// that GBK cannot hold are "?". A null const char* counts as empty.
struct IBaseFuncs : IInterface {
  static constexpr GUID kIID = Guid("{D5316A9B-D4F8-4416-9E58-8C82FBBF2141}");

  // 3. Reads a date and time in the locale's form, as yyyymmdd, or with "-", ".", "/" or 年月日; else raises.
  virtual TDateTime ParseDateTime(const WideString& S) = 0;
  // 4. The same as ParseDateTime.
  virtual TDateTime ParseDateTime2(const WideString& S) = 0;
  // 5. The same as ParseDateTime.
  virtual TDateTime ParseDateTime3(const WideString& S) = 0;
  // 6. ParseDateTime, with Default for an empty or unreadable text.
  virtual TDateTime ParseDateTimeDef(const WideString& S, TDateTime Default) = 0;
  // 7. The same as ParseDateTimeDef.
  virtual TDateTime ParseDateTimeDef2(const WideString& S, TDateTime Default) = 0;
  // 8. The same as ParseDateTimeDef.
  virtual TDateTime ParseDateTimeDef3(const WideString& S, TDateTime Default) = 0;
  // 9. Where SubStr first occurs from Offset on, counted in GBK bytes from 1; 0 when it does not.
  virtual int PosFrom(const WideString& SubStr, const WideString& S, int Offset) = 0;
  // 10. Sets or appends a pair in a "KEY=value;" text. Keys are case-sensitive and match inside longer keys.
  virtual void WriteParam(WideString& S, const WideString& Key, const WideString& Value) = 0;
  // 11. A key's value; empty when it is absent.
  virtual WideString ReadParam(const WideString& S, const WideString& Key) = 0;
  // 12. Whether Key followed by "=" occurs.
  virtual bool HasParam(const WideString& S, const WideString& Key) = 0;
  // 13. Removes a key's pair.
  virtual void DeleteParam(WideString& S, const WideString& Key) = 0;
  // 14. A new GUID as 32 upper-case hexadecimal digits.
  virtual WideString NewGUIDStr() = 0;
  // 15. A new name in a temporary folder named after the host program, which is created.
  virtual WideString NewTempFileName(const WideString& Suffix) = 0;
  // 16. The first day of a "yyyymm" period, formatted; empty for another length, raises for no date.
  virtual WideString FormatPeriodDate(const WideString& Period, const WideString& Fmt) = 0;
  // 17. "2023年05月" gives "202305"; a text of another length comes back unchanged.
  virtual WideString ChineseMonthToPeriod(const WideString& S) = 0;
  // 18. "yyyymmdd" gives "yyyy-mm-dd"; a text of another length gives today.
  virtual WideString DayToDashedDate(const WideString& Day) = 0;
  // 19. "20230115" gives "二〇二三年一月十五日"; an invalid date gives "XXXX年XX月XX日".
  virtual WideString DateToChineseText(const WideString& S) = 0;
  // 20. The year (0), month (1) or day (2) of "yyyymmdd", or of today for another length.
  virtual WideString GetDatePart(const WideString& Day, int Part) = 0;
  // 21. Splits behind Index GBK bytes, keeping a double-byte character whole on the left.
  virtual void SplitAtByte(const WideString& S, int Index, WideString& Left, WideString& Right) = 0;
  // 22. A 15-digit identity number in its 18-character form; empty for anything else.
  virtual WideString IDNumber15To18(const char* ID) = 0;
  // 23. An 18-character identity number in its 15-digit form; empty for another length.
  virtual WideString IDNumber18To15(const char* ID) = 0;
  // 24. The birthday as "yyyy-mm-dd", unchecked.
  virtual WideString GetBirthdayFromIDNumber(const char* ID) = 0;
  // 25. 1 for a man, 2 for a woman, -1 when the number does not tell.
  virtual int GetSexFromIDNumber(const char* ID) = 0;
  // 26. 0 for a valid number, 1 for a wrong check character, -1 for any other fault; Msg says which.
  virtual int CheckIDNumber(const char* ID, WideString& Msg) = 0;
  // 27. Whether the text is not blank and holds only letters, digits and GB2312 characters.
  virtual bool IsAlnumOrHanzi(const char* S) = 0;
  // 28. Whether the text is empty or has the form of an e-mail address.
  virtual bool IsValidEmail(const char* S) = 0;
  // 29. Whether a telephone number holds only digits; true when empty.
  virtual bool IsTelDigits(const char* S) = 0;
  // 30. Whether there are only digits; true when empty.
  virtual bool IsDigits(const char* S) = 0;
  // 31. Whether the text is not blank and holds only digits, "-", ".", "X" and "x".
  virtual bool IsNumberText(const char* S) = 0;
  // 32. Whether the text is not blank and holds only letters, digits, "-" and "_".
  virtual bool IsCodeText(const char* S) = 0;
  // 33. Runs a command line and waits without limit; its exit code, or -1 when it cannot be started.
  virtual int RunAndWait(const WideString& CmdLine, uint16_t ShowCmd) = 0;
  // 34. Whether Caps Lock is on.
  virtual bool IsCapsLockOn() = 0;
  // 35. Whether Num Lock is on.
  virtual bool IsNumLockOn() = 0;
  // 36. Whether Scroll Lock is on.
  virtual bool IsScrollLockOn() = 0;
  // 37. Replaces the stream's content by a byte array and rewinds it.
  virtual void VariantToStream(const Variant& Data, const Ref<IStreamInf>& Stream) = 0;
  // 38. The whole stream as a byte array.
  virtual void StreamToVariant(const Ref<IStreamInf>& Stream, Variant& Data) = 0;
  // 39. Path when it is a folder ("C:" gets its backslash), else empty.
  virtual WideString CheckFolderPath(const WideString& Path) = 0;
  // 40. The temporary folder, with a closing backslash.
  virtual WideString GetTempDir() = 0;
  // 41. Deletes a folder with all that is in it; a failure is logged. The shell expands a "*" in the last
  // name; a blank path, or one with a "?", deletes nothing. A link in the tree, or one that Path names, is
  // removed as a link; where the system can't remove it so, it stays and nothing else is deleted. Path names
  // one folder however it is spelt ("/", doubled or closing separators, "." and ".."), in this slot and in
  // 62 to 64, 148 and 150; what can't be listed, such as a drive's root, is not deleted.
  virtual void DeleteDirFull(const WideString& Path) = 0;
  // 42. The free bytes of a drive; -1 when there is none.
  virtual int64_t GetDiskFree(char Drive) = 0;
  // 43. The size of a drive in bytes; -1 when there is none.
  virtual int64_t GetDiskSize(char Drive) = 0;
  // 44. Replaces the list's content by the roots of all drives.
  virtual void ListLogicalDrives(const Ref<IStringsInf>& List) = 0;
  // 45. Whether the name is free of \ / : * ? " < > | and of characters that GBK lacks.
  virtual bool IsValidFileName(const WideString& Name) = 0;
  // 46. The computer's last IPv4 address; empty when the lookup fails.
  virtual WideString GetLocalIP() = 0;
  // 47. "-1,234,567.89": two or three decimals, rounded half away from zero. In this and AmountToChinese, a
  // Value that equals a double is read as the double's shortest decimal, as a widened double must be:
  // 876440797878037.75 gives "876,440,797,878,037.80". Other 80-bit values keep their own digits.
  virtual WideString FormatAmount(long double Value, bool ThreeDecimals) = 0;
  // 48. Compares the numbers that the digits of the texts form; negative, 0 or positive.
  virtual int CompareDigits(const WideString& A, const WideString& B) = 0;
  // 49. Compares the text before the closing digits, ignoring case, then their number.
  virtual int CompareTextThenNumber(const WideString& A, const WideString& B) = 0;
  // 50. Compares the number of the opening digits, then the rest, ignoring case.
  virtual int CompareNumberThenText(const WideString& A, const WideString& B) = 0;
  // 51. Compares after filling the shorter text with "0" on the left.
  virtual int CompareLeftPadded(const WideString& A, const WideString& B) = 0;
  // 52. Compares after filling the shorter text with "0" on the right.
  virtual int CompareRightPadded(const WideString& A, const WideString& B) = 0;
  // 53. Replaces every occurrence, ignoring case.
  virtual WideString ReplaceAllText(const WideString& S, const WideString& OldPattern,
                                    const WideString& NewPattern) = 0;
  // 54. A + Sep + B, or B alone when A is empty.
  virtual WideString JoinNonEmpty(const WideString& A, const WideString& Sep, const WideString& B) = 0;
  // 55. Removes a section of an INI file, if the file exists.
  virtual void IniEraseSection(const WideString& FileName, const WideString& Section) = 0;
  // 56. Whether the file exists and the section has a key.
  virtual bool IniSectionExists(const WideString& FileName, const WideString& Section) = 0;
  // 57. Removes a key, if the file exists.
  virtual void IniDeleteKey(const WideString& FileName, const WideString& Section, const WideString& Key) = 0;
  // 58. A key's value; Default when the key or the file is missing.
  virtual WideString IniReadString(const WideString& FileName, const WideString& Section,
                                   const WideString& Key, const WideString& Default) = 0;
  // 59. Writes a key, creating the file. True, or raises.
  virtual bool IniWriteString(const WideString& FileName, const WideString& Section, const WideString& Key,
                              const WideString& Value) = 0;
  // 60. A string under HKEY_CURRENT_USER\<KeyPath><SubKey>, which is created; raises for another type.
  virtual WideString RegReadString(const WideString& KeyPath, const WideString& SubKey,
                                   const WideString& ValueName, const WideString& Default) = 0;
  // 61. Writes such a string; raises when that fails, but does nothing when the key cannot be opened.
  virtual void RegWriteString(const WideString& KeyPath, const WideString& SubKey,
                              const WideString& ValueName, const WideString& Value) = 0;
  // 62. Deletes a folder's files and, with Recursive, its subfolders. Links are removed, not entered; where
  // the system can't remove one as a link, it stays.
  virtual void ClearDir(const WideString& Path, bool Recursive) = 0;
  // 63. Copies a tree, except files with attributes other than "archive". 1, or 0 after any failure. Links in
  // Source are followed unless they lead back; a link in Dest is left as it is, and counts as a failure. A
  // Dest that is, or lies in, Source where the folders really are, links and all, gives 0 and makes nothing.
  // A file takes its name in Dest only once it is copied whole; after a failure, such as a full disk, the old
  // file of that name is as it was. Nothing is written in a folder of Dest that a link has taken the place
  // of.
  virtual int CopyDir(const WideString& Source, const WideString& Dest) = 0;
  // 64. Adds the paths of the matching files in Folder and below to the list. Linked folders are not
  // searched.
  virtual void FindFiles(const WideString& Folder, const Ref<IStringsInf>& List, const WideString& Mask) = 0;
  // 65. The first day of a "yyyymm" period; 0 when there is none.
  virtual TDateTime PeriodFirstDay(const WideString& Period) = 0;
  // 66. The last day of a period; 0 when there is none.
  virtual TDateTime PeriodLastDay(const WideString& Period) = 0;
  // 67. The period before; raises for no period.
  virtual WideString PrevPeriod(const WideString& Period) = 0;
  // 68. The period after; raises for no period.
  virtual WideString NextPeriod(const WideString& Period) = 0;
  // 69. The number less one; raises unless both are 32-bit integers.
  virtual WideString DecStr(const WideString& S) = 0;
  // 70. The number plus one; raises unless both are 32-bit integers.
  virtual WideString IncStr(const WideString& S) = 0;
  // 71. The first moment of a period; raises for no period.
  virtual TDateTime PeriodStartOfMonth(const WideString& Period) = 0;
  // 72. The last millisecond of a period; raises for no period.
  virtual TDateTime PeriodEndOfMonth(const WideString& Period) = 0;
  // 73. The year of a date.
  virtual uint16_t YearOfDate(TDateTime D) = 0;
  // 74. The "yyyymm" period of a date.
  virtual WideString DateToPeriod(TDateTime D) = 0;
  // 75. Trims the text and escapes it for an SQL LIKE pattern in apostrophes.
  virtual WideString EscapeLikePattern(const WideString& S) = 0;
  // 76. Rounds half away from zero.
  virtual double RoundFloat(int Decimals, double Value) = 0;
  // 77. An amount in capital numerals ("壹拾元零伍角整"); beyond 1e11 in digits; empty on failure.
  virtual WideString AmountToChinese(long double Value) = 0;
  // 78. Kind 2, 4 or 6: two decimals, and up to that many where needed. Other kinds: 15 significant digits.
  virtual WideString FormatFloatByType(double Value, int Kind) = 0;
  // 79. "1" or "0".
  virtual WideString BoolToStr01(bool B) = 0;
  // 80. Whether the text is exactly "1".
  virtual bool StrIsOne(const WideString& S) = 0;
  // 81. 1 or 0.
  virtual int BoolToInt(bool B) = 0;
  // 82. Escapes & < > " and '.
  virtual WideString XMLEncode(const WideString& S) = 0;
  // 83. Undoes XMLEncode.
  virtual WideString XMLDecode(const WideString& S) = 0;
  // 84. Today as "yyyymmdd".
  virtual WideString TodayStr() = 0;
  // 85. Now as 17 digits, from the year to the millisecond.
  virtual WideString NowStampStr() = 0;
  // 86. The same as NowStampStr.
  virtual WideString NowStampStr2() = 0;
  // 87. Scrambles up to 111 bytes into printable text; raises for more. This is no protection.
  virtual std::string CryptEncodeStr(const std::string& S) = 0;
  // 88. Undoes CryptEncodeStr; looks at no more than 255 bytes.
  virtual std::string CryptDecodeStr(const std::string& S) = 0;
  // 89. EncryptFileDES with an MD5 digest in front. 0, 11 for a missing source, or another failure's code.
  virtual int EncryptFileDigest(const WideString& Source, const WideString& Dest, const WideString& Key) = 0;
  // 90. Undoes that. 0, 1 for a missing source, 2 for damage, -1 for a source that can't be read, or another
  // code. A wrong key goes unnoticed.
  virtual int DecryptFileDigest(const WideString& Source, const WideString& Dest, const WideString& Key) = 0;
  // 91. DES in ECB mode, the last size % 8 bytes left clear: keeps old files readable and is no protection.
  virtual bool EncryptFileDES(const WideString& Source, const WideString& Dest, const WideString& Key,
                              bool DeleteSource) = 0;
  // 92. Undoes that. In both, Dest needs a folder part and may be Source if DeleteSource is set. An old Dest
  // is gone also after a failure, and a locked Source raises.
  virtual bool DecryptFileDES(const WideString& Source, const WideString& Dest, const WideString& Key,
                              bool DeleteSource) = 0;
  // 93. Adds the files that FileList names, one a line, to an archive under their bare names, passing over
  // folders, hidden and system files. False leaves the archive as it was. Every zip slot logs the failure
  // behind a False, "[TBaseFuncs.ZipFileList]" and which file and why.
  virtual bool ZipFileList(const WideString& FileList, const WideString& ZipName) = 0;
  // 94. The same as ZipFileList.
  virtual bool ZipFileList2(const WideString& FileList, const WideString& ZipName) = 0;
  // 95. Unpacks without folders and lists every file in DestDir. A damaged archive is tried again as a
  // repaired copy, "<name>_fixed.zip", which stays. One that is cut between two entries passes for whole.
  virtual bool UnZipAndList(const WideString& ZipName, const WideString& DestDir, WideString& FileList) = 0;
  // 96. Unpacks, never outside DestDir. False on any failure.
  virtual bool UnZipFile(const WideString& ZipName, const WideString& DestDir, bool RecreateDirs) = 0;
  // 97. ZipFileList with a traditional zip password.
  virtual bool ZipFileListPwd(const WideString& FileList, const WideString& ZipName,
                              const WideString& Password) = 0;
  // 98. UnZipFile with a password.
  virtual bool UnZipFilePwd(const WideString& ZipName, const WideString& DestDir, bool RecreateDirs,
                            const WideString& Password) = 0;
  // 99. Removes tabs and full-width blanks, then trims.
  virtual WideString RemoveBlanks(const WideString& S) = 0;
  // 100. A new, closed in-memory dataset.
  virtual Ref<IMemDataSet> CreateMemDataSet() = 0;
  // 101. The three numbers as a record.
  virtual TTriple MakeTriple(int A, int B, int C) = 0;
  // 102. The clipboard's text; false when it has none.
  virtual bool GetClipboardText(WideString& R) = 0;
  // 103. Trims S and fills it with "0" to Len characters; answers the new S.
  virtual WideString PadZero(WideString& S, int Len, bool AtRight) = 0;
  // 104. Whether the file exists and cannot be opened for exclusive writing.
  virtual bool IsFileInUse(const char* FileName) = 0;
  // 105. Whether an export may write the file. Asks the user when it exists.
  virtual bool CheckExportFile(const WideString& FileName) = 0;
  // 106. How many bytes equal C.
  virtual int CountChar(const char* S, char C) = 0;
  // 107. The field with that number, from 0; empty when there is none.
  virtual WideString GetDelimitedField(const char* S, int Index, char Sep) = 0;
  // 108. The number; 0 when the text is no 32-bit integer.
  virtual int StrToIntZero(const WideString& S) = 0;
  // 109. Whether Pattern without its first and last character ("%abc%") occurs, ignoring case.
  virtual bool ContainsPattern(const WideString& S, const WideString& Pattern) = 0;
  // 110. Matches bytes against *, ?, [a-z] and [^a-z], case-sensitively.
  virtual bool MatchWildcard(const WideString& S, const WideString& Mask) = 0;
  // 111. The text in double quotes; nothing is escaped.
  virtual WideString QuoteStr(const WideString& S) = 0;
  // 112. Key:Value, unescaped, as "{k:v}" (Kind 0), "{k:v," (1), "k:v," (2) or "k:v}" (3).
  virtual WideString MakeJsonPair(const WideString& Key, const WideString& Value, int Kind) = 0;
  // 113. MakeJsonPair with key and value in double quotes.
  virtual WideString MakeQuotedJsonPair(const WideString& Key, const WideString& Value, int Kind) = 0;
  // 114. Turns "yyyymmdd" into "yyyy-mm-dd".
  virtual void DashDate(WideString& S) = 0;
  // 115. Puts the line "－请选择－" before the lines of a list.
  virtual std::string AddSelectPrompt(const std::string& S) = 0;
  // 116. "SUM(A1:C1)" gives "$($A$+$B$+$C$)$".
  virtual WideString FormulaToExpr(const WideString& Formula) = 0;
  // 117. The MD5 digest of the GBK bytes as 32 lower-case hexadecimal digits.
  virtual WideString MD5Str(const WideString& S) = 0;
  // 118. Whether there are only ASCII letters and digits; true when empty.
  virtual bool IsAlnumW(const WideString& S) = 0;
  // 119. A shell folder of the user, such as "Desktop", with a closing backslash, which is all for an unknown
  // one.
  virtual WideString GetShellFolder(const WideString& Name) = 0;
  // 120. Ends every process of a program; false when one could not be ended.
  virtual bool KillAllProcessByFileName(const char* ExeName) = 0;
  // 121. The first process of a program, found by its file name.
  virtual bool FindProcessByFileName(const char* ExeName, int& ProcessID) = 0;
  // 122. Runs the library's DllRegisterServer; true when that succeeded.
  virtual bool RegisterComDll(const std::string& FileName) = 0;
  // 123. IsAlnumW for 8-bit text.
  virtual bool IsAlnum(const std::string& S) = 0;
  // 124. Writes characters above U+0080 as %xx of their UTF-8 bytes; ASCII stays as it is.
  virtual WideString URLEncode(const WideString& S) = 0;
  // 125. Reads %xx as UTF-8 and "+" as a blank; raises for a malformed "%".
  virtual WideString URLDecode(const WideString& S) = 0;
  // 126. Turns the name of an existing file into the first free "name(n).ext". Always true.
  virtual bool GetUniqueFileName(WideString& FileName) = 0;
  // 127. The addresses of the network adapters, one a line; empty on failure.
  virtual WideString GetMACAddress() = 0;
  // 128. The text at a path in a JSON object; empty for null.
  virtual WideString GetJsonStr(const Ref<ISuperObject>& Obj, const WideString& Path) = 0;
  // 129. Every character as "&#n;".
  virtual std::string ToHtmlEntities(const WideString& S) = 0;
  // 130. IsFileInUse for a UTF-16 name.
  virtual bool IsFileInUseW(const wchar_t* FileName) = 0;
  // 131. The bytes in gzip format.
  virtual std::string GetGZCompressStr(const std::string& S) = 0;
  // 132. Undoes that, also for several members in a row; false, with a logged error, for damaged data or
  // data too large for memory.
  virtual bool DecompressGZString(const std::string& S, std::string& R) = 0;
  // 133. A new identifier that ends in two check characters over Data.
  virtual std::string NewCheckedID(const std::string& Data) = 0;
  // 134. Always true: it verifies nothing, because identifiers in use follow a rule that is not known here.
  virtual bool CheckCheckedID(const std::string& Data, const std::string& ID) = 0;
  // 135. IsDigits for a string.
  virtual bool IsDigitsStr(const std::string& S) = 0;
  // 136. Takes the library's one re-entrant lock, on any thread. A waiting main thread processes messages.
  virtual void LockGlobal() = 0;
  // 137. Gives one level of that lock back.
  virtual void UnlockGlobal() = 0;
  // 138. Encrypts into Base64 text with the key from Keelhall.ini; empty without one.
  virtual WideString EncryptStr(const std::string& S) = 0;
  // 139. Undoes that; empty on failure.
  virtual WideString DecryptStr(const std::string& S) = 0;
  // 140. The UTF-8 bytes, up to the first NUL.
  virtual std::string WideToUTF8(const WideString& S) = 0;
  // 141. EscapeLikePattern that keeps characters outside GBK.
  virtual WideString EscapeLikePatternW(const WideString& S) = 0;
  // 142. Puts Args, in apostrophes, for the placeholders. An unpaired apostrophe in a text is doubled.
  virtual WideString FormatQuoted(const WideString& Fmt, std::span<const TFormatArg> Args,
                                  const WideString& Placeholder) = 0;
  // 143. Queues a toast. Viewing it sends SenderWnd kPopupViewedMessage, or opens it when SenderWnd is 0.
  virtual void ShowPopup(int SenderWnd, int MsgID, const WideString& Title, const WideString& Content,
                         int Seconds) = 0;
  // 144. The store "NVAOpt_Share_Data", which starts suspended.
  virtual Ref<IShareDataInf> GetShareData() = 0;
  // 145. The store "NVAOpt_Nav_Data".
  virtual Ref<IShareDataInf> GetNavData() = 0;
  // 146. AES in CBC mode with a zero vector. An empty Key means the host's. A key text that gives no bytes
  // (empty, or not Base64) is refused before anything is touched: false, and a logged error.
  virtual bool EncryptFileAES(const WideString& Source, const WideString& Dest, const WideString& Key,
                              bool DeleteSource) = 0;
  // 147. Undoes that; false where the padding is not valid (a wrong key, or damaged data). An empty result is
  // a failure. In both, Dest may be Source if DeleteSource is set, and an old Dest is gone also after any
  // other failure.
  virtual bool DecryptFileAES(const WideString& Source, const WideString& Dest, const WideString& Key,
                              bool DeleteSource) = 0;
  // 148. Has the host encrypt Source into Dest, which ends in ".dat" in the host's mode 1. An old file of
  // that name is deleted first, even if the host then fails. False, with nothing done, when it is Source,
  // when it is a link that can't be removed as a link, or when GBK lacks a character of either name.
  virtual bool MakeDeclareFile(const WideString& Source, const WideString& Dest) = 0;
  // 149. EscapeLikePatternW without the trimming.
  virtual WideString EscapeLikeChars(const WideString& S) = 0;
  // 150. DeleteDirFull without a progress window; 0, or the error code.
  virtual int DeleteDirFullEx(const WideString& Path) = 0;
  // 151. Whether there are only ASCII letters and digits, and at least one of each.
  virtual bool IsMixedAlnum(const std::string& S) = 0;
  // 152. Passes two numbers to IGlobalSystemInfo::SetIntPair.
  virtual void GlobalAccessCall(int A, int B) = 0;
  // 153. Whether the text is a mainland mobile number.
  virtual bool IsMobileNo(const WideString& S) = 0;
  // 154. How many characters lie in U+4E00 to U+9FA5.
  virtual int CountHanzi(const WideString& S) = 0;
  // 155. Decrypts AES-CBC with the vector from Keelhall.ini; raises without one.
  virtual std::string DecryptStrAES(const std::string& Data, const std::string& Key) = 0;
};

}  // namespace keelhall

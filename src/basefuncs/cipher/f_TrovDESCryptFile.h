// DES over whole files and strings. The output has the input's length; see TDes for the key and the tail.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace keelhall {

// One run over a file or a string. An operation answers False when it doesn't fit the mode, or when the
// files could not be prepared; a file that can't be read or written raises.
class TFileDES {
 public:
  enum class TMode : unsigned char { Decrypt = 0, Encrypt = 1 };

  // Replaces `dest` by an empty file at once, creating its folder but not that folder's parents.
  TFileDES(std::wstring source, std::wstring dest, std::wstring_view key, TMode mode);
  TFileDES(std::wstring_view key, TMode mode) : key_(key), mode_(mode) {}

  bool EncryptFile() const { return RunFile(TMode::Encrypt); }
  bool DecryptFile() const { return RunFile(TMode::Decrypt); }
  bool EncryptStr(std::string_view data, std::string& result) const {
    return RunStr(TMode::Encrypt, data, result);
  }
  bool DecryptStr(std::string_view data, std::string& result) const {
    return RunStr(TMode::Decrypt, data, result);
  }

 private:
  bool Prepare() const;
  bool RunFile(TMode mode) const;
  bool RunStr(TMode mode, std::string_view data, std::string& result) const;
  void Transform(std::span<char> data) const;

  std::wstring source_;
  std::wstring dest_;
  std::wstring key_;
  TMode mode_;
  bool ok_ = true;
};

// False, with nothing touched, when source and dest are one file.
bool DESEncryptFile(const std::wstring& source, const std::wstring& dest, std::wstring_view key);
bool DESDecryptFile(const std::wstring& source, const std::wstring& dest, std::wstring_view key);

// These can work in place; see ConvertFile.
bool DESEncryptFileEx(const std::wstring& source, const std::wstring& dest, std::wstring_view key,
                      bool delete_source);
bool DESDecryptFileEx(const std::wstring& source, const std::wstring& dest, std::wstring_view key,
                      bool delete_source);

bool DESEncryptStr(std::string_view data, std::wstring_view key, std::string& result);
bool DESDecryptStr(std::string_view data, std::wstring_view key, std::string& result);

// These answer False for every failure. Writing creates missing folders and overwrites a read-only file;
// WriteStrToFile refuses empty data.
bool WritePiecesToFile(const std::wstring& file_name, std::initializer_list<std::string_view> pieces);
bool WriteStrToFile(const std::wstring& file_name, std::string_view data);
bool ReadFileToStr(const std::wstring& file_name, std::string& data);

}  // namespace keelhall

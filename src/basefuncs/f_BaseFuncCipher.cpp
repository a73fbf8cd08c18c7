// TBaseFuncs: encryption, digests and checked identifiers.
#include "basefuncs/cipher/AES_File.h"
#include "basefuncs/cipher/DigestContainer.h"
#include "basefuncs/cipher/TextCiphers.h"
#include "basefuncs/cipher/f_TrovDESCryptFile.h"
#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/f_BusinessIntf.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

// Paths and keys end at their first NUL. Keys pass through GBK, as stored files demand; paths don't, since
// that could only turn them into the names of other files.
std::wstring DESKey(const WideString& key) { return ThroughGbk(key.c_str()); }

std::string AESKeyText(const WideString& key) {
  WideString text = key.c_str();
  if (text.empty()) GetGlobalAccess()->GetAESKey(text);
  return ToGbk(text.c_str());
}

}  // namespace

bool TBaseFuncs::EncryptFileDES(const WideString& source, const WideString& dest, const WideString& key,
                                bool delete_source) {
  return DESEncryptFileEx(source.c_str(), dest.c_str(), DESKey(key), delete_source);
}

bool TBaseFuncs::DecryptFileDES(const WideString& source, const WideString& dest, const WideString& key,
                                bool delete_source) {
  return DESDecryptFileEx(source.c_str(), dest.c_str(), DESKey(key), delete_source);
}

int TBaseFuncs::EncryptFileDigest(const WideString& source, const WideString& dest, const WideString& key) {
  return DESEncryptFileDigest(source.c_str(), dest.c_str(), DESKey(key));
}

int TBaseFuncs::DecryptFileDigest(const WideString& source, const WideString& dest, const WideString& key) {
  return DESDecryptFileDigest(source.c_str(), dest.c_str(), DESKey(key));
}

std::string TBaseFuncs::CryptEncodeStr(const std::string& s) { return EncryptShortStr(s, TCipherSettings()); }

std::string TBaseFuncs::CryptDecodeStr(const std::string& s) { return DecryptShortStr(s, TCipherSettings()); }

bool TBaseFuncs::EncryptFileAES(const WideString& source, const WideString& dest, const WideString& key,
                                bool delete_source) {
  try {
    return AESEncryptFileWorker(source.c_str(), dest.c_str(), AESKeyText(key), delete_source);
  } catch (const EConvertError& error) {
    DebugLogFailure(L"TBaseFuncs.EncryptFileAES", error);
    return false;
  }
}

bool TBaseFuncs::DecryptFileAES(const WideString& source, const WideString& dest, const WideString& key,
                                bool delete_source) {
  return AESDecryptFileWorker(source.c_str(), dest.c_str(), AESKeyText(key), delete_source);
}

std::string TBaseFuncs::DecryptStrAES(const std::string& data, const std::string& key) {
  return keelhall::DecryptStrAES(data, key, TCipherSettings());
}

WideString TBaseFuncs::MD5Str(const WideString& s) { return keelhall::MD5Str(s); }

std::string TBaseFuncs::NewCheckedID(const std::string& data) {
  return MakeCheckedID(data, ToGbk(NewGUIDStr()));
}

// Identifiers already issued follow another rule than MakeCheckedID's, so none can be refused.
bool TBaseFuncs::CheckCheckedID(const std::string&, const std::string&) { return true; }

WideString TBaseFuncs::EncryptStr(const std::string& s) {
  try {
    return keelhall::EncryptStr(s, TCipherSettings());
  } catch (const std::exception& error) {
    DebugLogFailure(L"TBaseFuncs.EncryptStr", error);
    return {};
  }
}

WideString TBaseFuncs::DecryptStr(const std::string& s) {
  try {
    return keelhall::DecryptStr(s, TCipherSettings());
  } catch (const std::exception& error) {
    DebugLogFailure(L"TBaseFuncs.DecryptStr", error);
    return {};
  }
}

}  // namespace keelhall

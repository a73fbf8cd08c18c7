// TBaseFuncs: encryption, digests and checked identifiers.
#include "basefuncs/f_BaseFuncImpl.h"
#include "frame/NotBuiltYet.h"

namespace keelhall {

bool TBaseFuncs::EncryptFileDES(const WideString& source, const WideString& dest, const WideString& key,
                                bool delete_source) {
  NotBuiltYet();
}

bool TBaseFuncs::DecryptFileDES(const WideString& source, const WideString& dest, const WideString& key,
                                bool delete_source) {
  NotBuiltYet();
}

int TBaseFuncs::EncryptFileDigest(const WideString& source, const WideString& dest, const WideString& key) {
  NotBuiltYet();
}

int TBaseFuncs::DecryptFileDigest(const WideString& source, const WideString& dest, const WideString& key) {
  NotBuiltYet();
}

std::string TBaseFuncs::CryptEncodeStr(const std::string& s) { NotBuiltYet(); }

std::string TBaseFuncs::CryptDecodeStr(const std::string& s) { NotBuiltYet(); }

bool TBaseFuncs::EncryptFileAES(const WideString& source, const WideString& dest, const WideString& key,
                                bool delete_source) {
  NotBuiltYet();
}

bool TBaseFuncs::DecryptFileAES(const WideString& source, const WideString& dest, const WideString& key,
                                bool delete_source) {
  NotBuiltYet();
}

std::string TBaseFuncs::DecryptStrAES(const std::string& data, const std::string& key) { NotBuiltYet(); }

WideString TBaseFuncs::MD5Str(const WideString& s) { NotBuiltYet(); }

std::string TBaseFuncs::NewCheckedID(const std::string& data) { NotBuiltYet(); }

bool TBaseFuncs::CheckCheckedID(const std::string& data, const std::string& id) { NotBuiltYet(); }

WideString TBaseFuncs::EncryptStr(const std::string& s) { NotBuiltYet(); }

WideString TBaseFuncs::DecryptStr(const std::string& s) { NotBuiltYet(); }

}  // namespace keelhall

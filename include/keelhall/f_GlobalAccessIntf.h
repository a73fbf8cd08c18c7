// The host's global settings and its encryption for the tax authority. The host implements these, and its
// factory creates the object. What they raise passes to the library's caller.
#pragma once

#include "rtl/Interface.h"
#include "rtl/WideString.h"

namespace keelhall {

struct IGlobalCryptService : IInterface {
  // Both answer true when Dest has been written; the library passes Flag 0. See IBaseFuncs::MakeDeclareFile.
  virtual bool EncryptDeclareFile(const WideString& Source, const WideString& Dest, const WideString& Key,
                                  int Flag) = 0;
  virtual bool EncryptDeclareFileEx(const WideString& Source, const WideString& Dest, const WideString& Key,
                                    int Flag) = 0;
};

struct IGlobalSystemInfo : IInterface {
  // The dialogs take the colours of SysSkin.ini when this is "KVD7" or "97".
  virtual void GetSystemCode(WideString& Code) = 0;
  // Receives the numbers of IBaseFuncs::GlobalAccessCall.
  virtual void SetIntPair(int A, int B) = 0;
};

struct IGlobalDeclareInfo : IInterface {
  // 1 asks for ".dat" declaration files.
  virtual int GetDeclareFileMode() = 0;
};

struct IGlobalAccess : IInterface {
  static constexpr GUID kIID = Guid("{5C139B2E-E55D-406F-918F-31B4A9740291}");

  // The three parts of the object. A host that answers null for one makes the operations that need it fail,
  // and the dialogs go unskinned without its system information.
  virtual void GetCryptService(Ref<IGlobalCryptService>& Service) = 0;
  virtual void GetSystemInfo(Ref<IGlobalSystemInfo>& Info) = 0;
  virtual void GetDeclareInfo(Ref<IGlobalDeclareInfo>& Info) = 0;
  // The key of the declaration files that are not ".dat" files.
  virtual void GetDeclareKey(WideString& Key) = 0;
  // As Base64 text: the default key of the AES file operations, and the key of ".dat" declaration files.
  virtual void GetAESKey(WideString& Key) = 0;
};

}  // namespace keelhall

/*
 * Checks the text encodings and ciphers against fixed values, so that texts and identifiers stored
 * earlier stay readable. Settings writes a Keelhall.ini into the working directory and hands back
 * an object on it, which the keyed functions take as their last argument. Malformed input mostly
 * gives an empty or shortened text, in a way that differs between the decoders, whereas malformed
 * settings raise. The CRC functions differ from the rest in working through a table that stays set
 * between calls.
 */
#include "basefuncs/cipher/TextCiphers.h"

#include <gmock/gmock.h>

#include "CipherTesting.h"
#include "basefuncs/cipher/crc.h"
#include "basefuncs/cipher/f_Base64.h"
#include "basefuncs/cipher/uTBase64.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Each call replaces the file, so a test that needs two configurations must make them one after
// the other. Without lines the section is there but empty.
TCipherSettings Settings(const std::string& lines = "") {
  WriteFileBytes(L"Keelhall.ini", "[Cipher]\r\n" + lines);
  return TCipherSettings(ExpandFileName(L"Keelhall.ini"));
}

TEST(Base64, MatchesRfc4648) {
  const std::pair<std::string, std::string> kCases[] = {{"", ""},
                                                        {"f", "Zg=="},
                                                        {"fo", "Zm8="},
                                                        {"foo", "Zm9v"},
                                                        {"foob", "Zm9vYg=="},
                                                        {"fooba", "Zm9vYmE="},
                                                        {"foobar", "Zm9vYmFy"},
                                                        {"\x14\xFB\x9C\x03\xD9\x7E", "FPucA9l+"},
                                                        {"\xFF\xFF\xFF", "////"}};
  for (const auto& [bytes, text] : kCases) {
    EXPECT_EQ(Base64EncodeStr(bytes), text);
    EXPECT_EQ(Base64DecodeStr(text), bytes);
    // Cuts off the padding, which this decoder doesn't need. Where there is none, find returns
    // npos and substr keeps the whole text.
    EXPECT_EQ(Base64DecodePadded(text.substr(0, text.find('='))), bytes);
  }
}

// The three decoders differ in what they skip and when they give up. Five digits such as Zm9vY
// make the strict one return nothing with code 3, while the padded one gives foo and drops the
// last digit, whose six bits are no byte. Code 2, 4 or 5 comes with the part decoded so far.
TEST(Base64, DecodersTreatBadTextEachInItsWay) {
  const struct {
    const char* text;
    int code;
    const char *strict, *padded, *lenient;
  } kCases[] = {
      {"Zm9v\r\n\r\nYg==", 0, "foob", "foob", ""},
      {"*\xFF !", 0, "", "", ""},
      {"Zm9vY===", 2, "foo", "foo", ""},
      {"Zm9vY", 3, "", "foo", ""},
      {"Zm8", 3, "", "fo", ""},
      {"Zm9v\n", 0, "foo", "", ""},  // the padding is counted before the filtering
      {"Zg==Zm9v", 4, "f", "f", ""},
      {"Zm8=Zm9v", 4, "fo", "fo", ""},
      {"Zg=v", 5, "f", "f", "f"},
  };
  for (const auto& [text, code, strict, padded, lenient] : kCases) {
    SCOPED_TRACE(text);
    // Old content shows that the result is also replaced when decoding fails.
    std::string result = "stale";
    EXPECT_EQ(TBase64().Decode(text, result), code);
    EXPECT_EQ(result, strict);
    EXPECT_EQ(Base64DecodePadded(text), padded);
    EXPECT_EQ(Base64DecodeStr(text), lenient);
  }
}

TEST(Crc, MatchesTheCheckValues) {
  MakeCRCTable(0x82F63B78);
  EXPECT_EQ(StrCRC32Hex("123456789", 0xFFFFFFFF), "E3069283");
  // The table is shared by all later calls, so the usual polynomial has to be set again before its
  // check values are taken.
  MakeCRCTable(kCRC32Polynomial);
  EXPECT_EQ(StrCRC32Hex("123456789", 0xFFFFFFFF), "CBF43926");
  EXPECT_EQ(StrCRC32Hex("", 0xFFFFFFFF), "00000000");
  EXPECT_EQ(StrCRC32Hex("", 0), "FFFFFFFF");
}

// The two hex digits at the end depend on the data and the GUID together. The last case has bytes
// above 127, which would count as negative in a signed char.
TEST(CheckedID, RuleStaysFixed) {
  const std::string guid = "0123456789ABCDEF0123456789ABCDEF";
  EXPECT_EQ(MakeCheckedID("", guid), guid + "CC");
  EXPECT_EQ(MakeCheckedID("91310000MA1FL00001", guid), guid + "66");
  EXPECT_EQ(MakeCheckedID(std::string(30, '\xFF'), guid), guid + "9A");
}

TEST(Scrambler, ReadsStoredForms) {
  // With the salts 11, 88, 10 and 99.
  for (const char* form :
       {"P>NYnN^1rP1UOntPoO#[4", "PGNg41a1rd;TOyQT1O#P2", "P>Ng2m^&rnEsOp1T1m#Qp", "PGlVONa;rYn2OwmP[N#RP"}) {
    EXPECT_EQ(DecryptShortStr(form, Settings()), ToGbk(L"税号 A1")) << form;
  }
  // Numbers may be decimal or, behind a dollar sign, hexadecimal.
  EXPECT_EQ(DecryptShortStr("PF0]FP`OmZcq`e4SeP",
                            Settings("ScramblerKey=1\nScramblerMultiplier=$FFFF\nScramblerAddend=40000")),
            "secret");
  // Text that is no form is answered with an empty string and not with an exception. The tilde,
  // for one, lies above the characters that a form uses.
  for (const char* no_form : {"", "plain text", "~~~~~~~~~~~~", "PGl&u"}) {
    EXPECT_EQ(TCrypt().Decrypt(no_form), "") << no_form;
  }
}

// The sizes go far beyond the short-string limit, which TCrypt itself doesn't have. At 1000 bytes
// the text runs through all 256 byte values, NUL and quotes included.
TEST(Scrambler, AnyBytesComeBackFromASaltedPrintableForm) {
  const TCrypt crypt;
  for (const std::size_t size : {0, 1, 2, 3, 398, 399, 1000}) {
    std::string text;
    while (text.size() < size) text += static_cast<char>(text.size());
    std::set<std::string> forms;
    for (int run = 0; run < 20; ++run) forms.insert(crypt.Encrypt(text));
    // The salt changes from call to call, so twenty calls must give more than one form.
    EXPECT_GT(forms.size(), 1u);
    for (const std::string& form : forms) {
      // For 398 bytes this is 1200 - 300 = 900 characters, for no bytes 6 - 1 = 5.
      EXPECT_EQ(form.size(), 3 * (size + 2) - 3 * (size + 2) / 4);
      EXPECT_TRUE(
          std::ranges::all_of(form, [](char c) { return c > ' ' && c < '}' && c != '"' && c != '\''; }));
      EXPECT_EQ(crypt.Decrypt(form), text);
    }
  }
}

TEST(StringEncryption, ReadsAndWritesStoredTexts) {
  const TCipherSettings settings = Settings("StringKey=Harbour-Key");
  const std::string stored = "NzNFQkYxQTBGMDlEMTg3RUMyODk2RDZDMkY5REZFQ0N83YjZaHr7NzIzNDU=";
  // No salt is involved, so encryption has to reproduce the stored text exactly.
  EXPECT_EQ(EncryptStr(ToGbk(L"纳税人 12345"), settings), FromGbk(stored));
  EXPECT_EQ(DecryptStr(stored, settings), L"纳税人 12345");
  EXPECT_EQ(EncryptStr("", settings), L"");
  // One character too many, a changed first character, one outside the Base64 alphabet, and no
  // text at all.
  for (const std::string& bad :
       {stored + "A", "M" + stored.substr(1), "*" + stored.substr(1), std::string()}) {
    EXPECT_EQ(DecryptStr(bad, settings), L"") << bad;
  }
}

TEST(StringEncryption, AesTakesItsVectorInEitherForm) {
  // NIST SP 800-38A, F.2.2.
  const std::string key = FromHex("2B7E151628AED2A6ABF7158809CF4F3C");
  const std::string cipher = FromHex("7649ABAC8119B246CEE98E9B12E9197D5086CB9B507219EE95DB113A917678B2");
  EXPECT_EQ(DecryptStrAES(cipher, key, Settings("AESVector=000102030405060708090a0b0C0D0E0F")),
            FromHex("6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51"));
  // All 16 characters are hex digits too, but the length decides: 32 are read as hex in either
  // case, 16 are taken as the bytes themselves.
  const TAESVector from_text = Settings("AESVector=0123456789ABCDEF").AESVector();
  EXPECT_EQ(std::string(from_text.begin(), from_text.end()), "0123456789ABCDEF");
}

// The message must name the setting without quoting it, since the value may be secret. The vectors
// are one character short and, at the right length, with a G that is no hex digit.
TEST(CipherSettings, MalformedValuesAreNamedButNotShown) {
  for (const std::string value : {"0123456789ABCDE", "0123456789ABCDEF0123456789ABCDEG"}) {
    EXPECT_THAT([&] { Settings("AESVector=" + value).AESVector(); },
                ThrowsMessage<Exception>(AllOf(HasSubstr("AESVector"), Not(HasSubstr("0123")))));
  }
  // The numbers have to fit into 16 bits, so 65535 would be the highest.
  for (const std::string value : {"65536", "-1", "many"}) {
    EXPECT_THAT([&] { Settings("ScramblerAddend=" + value).Scrambler(); },
                ThrowsMessage<Exception>(HasSubstr("ScramblerAddend")));
  }
}

}  // namespace
}  // namespace keelhall

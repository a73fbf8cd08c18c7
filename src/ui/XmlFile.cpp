/*
 * Loads an XML file into a plain tree that needs neither COM nor the parser afterwards. The bytes
 * are read and, if declared as GBK, recoded; then a document with its restrictions already set
 * parses them from memory. A failed parse or a DTD raises an error before anything is copied, and
 * otherwise ReadNode copies the elements recursively.
 */
#include "ui/XmlFile.h"

#include "rtl/Com.h"
#include "rtl/Files.h"
#include "rtl/Interface.h"
#include "rtl/Text.h"
#include "rtl/WideString.h"

// clang-format off
#include <msxml2.h>
#include <shlwapi.h>
// clang-format on

namespace keelhall {
namespace {

// DOMDocument60 and IXMLDOMDocument2, which the toolchain has no identifiers for.
constexpr GUID kDocumentClass = Guid("{88D96A05-F192-11D4-A65F-0040963251E5}");
constexpr GUID kDocumentInterface = Guid("{2933BF95-7B36-11D2-B20E-00C04F983E60}");

unique_com<IXMLDOMDocument2> NewDocument() {
  IXMLDOMDocument2* created = nullptr;
  CheckCom(CoCreateInstance(kDocumentClass, nullptr, CLSCTX_INPROC_SERVER, kDocumentInterface,
                            reinterpret_cast<void**>(&created)));
  // Owned from here on, so the document is released if one of the settings below fails.
  unique_com<IXMLDOMDocument2> document(created);

  VARIANT yes{};
  V_VT(&yes) = VT_BOOL;
  V_BOOL(&yes) = VARIANT_TRUE;
  CheckCom(created->setProperty(WideString(L"ProhibitDTD").bstr(), yes));
  CheckCom(created->put_resolveExternals(VARIANT_FALSE));
  CheckCom(created->put_validateOnParse(VARIANT_FALSE));
  // Without this, load could return before parsing has finished, and the root would be read too
  // early.
  CheckCom(created->put_async(VARIANT_FALSE));
  return document;
}

// Not every build of the parser knows code page 936, so such a file reaches it as UTF-8, undeclared.
std::string WithoutGbk(std::string bytes) {
  const size_t end = bytes.find("?>");
  if (!bytes.starts_with("<?xml ") || end == std::string::npos) return bytes;
  // In upper case, so that a declaration with "gb2312" is recognized as well.
  const std::wstring declaration = UpperCase(FromGbk(bytes.substr(0, end)));
  const auto names = [&](const wchar_t* encoding) {
    return declaration.find(encoding) != std::wstring::npos;
  };
  // The declaration is cut off, its closing "?>" included, because it would contradict the recoded
  // bytes; XML without one is read as UTF-8.
  return names(L"GB2312") || names(L"GBK") ? ToUtf8(FromGbk(bytes.substr(end + 2))) : bytes;
}

// From memory, since the parser would take a file name for a URL.
bool Parse(IXMLDOMDocument2& document, std::string_view bytes) {
  const unique_com<IStream> stream(
      SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
  if (!stream) throw std::bad_alloc();
  VARIANT source{};
  V_VT(&source) = VT_UNKNOWN;
  // The variant borrows the stream without adding a reference, so it must not be cleared, and the
  // stream has to outlive the load.
  V_UNKNOWN(&source) = stream.get();
  VARIANT_BOOL loaded = VARIANT_FALSE;
  // For text that is not well-formed, load returns S_FALSE, which counts as success, so the flag
  // has to be checked too.
  return SUCCEEDED(document.load(source, &loaded)) && loaded;
}

// Results go unchecked here, since an error is about to be raised anyway; without a reason from
// the parser, the general message serves.
std::wstring ParseFailure(IXMLDOMDocument2& document) {
  unique_com<IXMLDOMParseError> error;
  document.get_parseError(error.put());
  WideString reason;
  if (error) error.get()->get_reason(reason.put());
  return IsBlank(reason) ? L"The XML document is not well-formed" : Trim(reason);
}

std::wstring NameOf(IXMLDOMNode& node) {
  WideString name;
  CheckCom(node.get_nodeName(name.put()));
  return name.str();
}

// The items of a node list or an attribute map, which may be null.
template <class List>
std::vector<unique_com<IXMLDOMNode>> ItemsOf(const unique_com<List>& list) {
  // Stays 0 for a null list, which gives an empty vector.
  LONG count = 0;
  if (list) CheckCom(list.get()->get_length(&count));
  std::vector<unique_com<IXMLDOMNode>> items(count);
  for (LONG i = 0; i < count; ++i) CheckCom(list.get()->get_item(i, items[i].put()));
  return items;
}

// The parser limits the depth.
TXmlNode ReadNode(IXMLDOMNode& source) {
  TXmlNode node;
  node.Name = NameOf(source);

  unique_com<IXMLDOMNamedNodeMap> attributes;
  // Text and comments have no attribute map, so their Attributes stay empty.
  CheckCom(source.get_attributes(attributes.put()));
  for (const auto& attribute : ItemsOf(attributes)) {
    WideString value;
    CheckCom(attribute.get()->get_text(value.put()));
    node.Attributes[NameOf(*attribute.get())] = value.str();
  }

  unique_com<IXMLDOMNodeList> children;
  CheckCom(source.get_childNodes(children.put()));
  // Children keep their order in the file. Of a text or comment node only the name is kept, not
  // its content.
  for (const auto& child : ItemsOf(children)) node.Children.push_back(ReadNode(*child.get()));
  return node;
}

}  // namespace

// Tells a missing attribute from an empty one; names match by exact case.
std::optional<std::wstring> TXmlNode::Attribute(const std::wstring& name) const {
  const auto found = Attributes.find(name);
  return found == Attributes.end() ? std::nullopt : std::optional(found->second);
}

TXmlNode LoadXmlFile(std::wstring_view file_name) {
  const std::string bytes = WithoutGbk(ReadFileBytes(file_name));
  // Declared before the document and the root, so that both are released before COM is closed.
  const TComScope com;
  const unique_com<IXMLDOMDocument2> document = NewDocument();
  unique_com<IXMLDOMElement> root;
  if (Parse(*document.get(), bytes)) CheckCom(document.get()->get_documentElement(root.put()));
  // The root is null both after a failed parse and when there is no document element.
  if (!root) throw EReadError(ParseFailure(*document.get()));

  // Not every build of the parser acts on ProhibitDTD.
  unique_com<IXMLDOMDocumentType> dtd;
  document.get()->get_doctype(dtd.put());
  if (dtd) throw EReadError(L"DTD is prohibited");
  return ReadNode(*root.get());
}

}  // namespace keelhall

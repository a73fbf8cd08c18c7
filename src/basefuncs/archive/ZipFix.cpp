#include "basefuncs/archive/ZipFix.h"

#include "basefuncs/archive/ArchiveError.h"
#include "basefuncs/archive/ZipSalvage.h"
#include "rtl/Files.h"
#include "rtl/Properties.h"
#include "rtl/Text.h"

namespace keelhall {
namespace {

struct TEventHandlers : TObject {
  int reported = 0;
  int accepted = 0;

  void FileFound(TObject*, const std::wstring&, bool file_info_is_ok) {
    ++reported;
    if (file_info_is_ok) ++accepted;
  }
};

}  // namespace

const TClassInfo& TZipFix::Class() {
  static const TClassInfo info =
      Describe<TZipFix, TComponent>(L"TZipFix", {Property(L"OnFileFound", &TZipFix::OnFileFound)});
  return info;
}

// On purpose: the repair refuses to write over the archive that it reads.
void TZipFix::Fix(const std::wstring& in_file, const std::wstring& out_file) {
  if (IsSameFile(in_file, out_file)) throw EArchiveError(L"修复结果不能覆盖原压缩包：" + in_file);
  TFileStream output(out_file, TFileMode::Create);
  const TMemoryStream input(ReadFileBytes(in_file));
  FixStreams(&input, &output);
}

void TZipFix::FixStreams(const TMemoryStream* input, TFileStream* output) {
  if (!input || !output) throw EArchiveError(L"No input or no output stream has been defined");
  SalvageZip(
      input->Bytes(),
      [this](std::string_view name, bool accepted) { Fire(OnFileFound, FromGbk(name), accepted); },
      [output](std::string_view piece) { output->WriteBytes(piece); });
}

std::wstring FixZipFile(const std::wstring& file_name) {
  try {
    const std::wstring fixed_name = ChangeFileExt(file_name, L"_fixed.zip");
    TEventHandlers handlers;
    TZipFix fix;
    fix.OnFileFound = std::bind_front(&TEventHandlers::FileFound, &handlers);
    fix.Fix(file_name, fixed_name);
    if (handlers.accepted == handlers.reported) return fixed_name;
  } catch (const std::exception&) {
    // The empty name sends the caller back to the failure of the unpacking that it repairs, which it reports.
  }
  return {};
}

}  // namespace keelhall

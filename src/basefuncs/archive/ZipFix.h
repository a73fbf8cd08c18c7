// Repairs a damaged zip file from what can still be found in it.
#pragma once

#include <functional>
#include <string>

#include "rtl/Component.h"
#include "rtl/Streams.h"

namespace keelhall {

using TOnFileFoundEvent =
    std::function<void(TObject* Sender, const std::wstring& Filename, bool FileInfoIsOK)>;

class TZipFix : public TComponent {
  KEELHALL_CLASS()

 public:
  // Creates the output file first, so that it exists, empty, even when the input can't be read.
  void Fix(const std::wstring& in_file, const std::wstring& out_file);
  void FixStreams(const TMemoryStream* input, TFileStream* output);

  // Once for every local header that is examined.
  TOnFileFoundEvent OnFileFound;
};

// Writes "<name>_fixed.zip" beside the file. Answers that name, or nothing when an entry had to be dropped or
// the repair failed; the new file stays in every case.
std::wstring FixZipFile(const std::wstring& file_name);

}  // namespace keelhall

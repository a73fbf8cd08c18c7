#include "basefuncs/HostStreams.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "rtl/Exceptions.h"

namespace keelhall {
namespace {

constexpr int kFirstRead = 64 * 1024;

}  // namespace

void VariantToStream(const Variant& data, IStreamInf& stream) {
  const Variant::TBytes& bytes = data.Bytes();
  stream.SetPosition(0);
  stream.SetSize(std::ssize(bytes));
  // Write counts in 32 bits, so a larger array goes in pieces.
  for (size_t done = 0; done < bytes.size();) {
    const int count =
        static_cast<int>(std::min<size_t>(bytes.size() - done, std::numeric_limits<int>::max()));
    if (stream.Write(bytes.data() + done, count) != count) throw EWriteError(L"Stream write error");
    done += count;
  }
  stream.SetPosition(0);
}

Variant StreamToVariant(IStreamInf& stream) {
  const int64_t reported = stream.GetSize();
  if (reported < 0) throw EReadError(L"Stream read error");
  // On purpose: a stream too large for a byte array is refused rather than read in part.
  // Read counts in 32 bits, and so do a byte array's bounds.
  if (reported > std::numeric_limits<int>::max()) throw EReadError(L"Stream too large to read into memory");
  const int size = static_cast<int>(reported);
  // The size is only the stream's claim, so the room grows with what has been read, doubling each time.
  Variant::TBytes bytes;
  stream.SetPosition(0);
  for (int done = 0; done < size;) {
    const int wanted = std::min(size - done, std::max(done, kFirstRead));
    bytes.resize(static_cast<size_t>(done) + wanted);
    // On purpose: a count beyond what was asked is not believed: the bytes past it were never read.
    const int count = stream.Read(bytes.data() + done, wanted);
    if (count <= 0 || count > wanted) throw EReadError(L"Stream read error");
    done += count;
    bytes.resize(done);
  }
  return Variant::FromBytes(std::move(bytes));
}

}  // namespace keelhall

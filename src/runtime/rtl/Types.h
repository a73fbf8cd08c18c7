// The small types that every layer shares.
#pragma once

#include <cstdint>
#include <functional>

namespace keelhall {

// Days since 30 December 1899, with the time of day as the fraction.
using TDateTime = double;

// 0x00BBGGRR, or 0xFF0000nn for the system colour nn.
using TColor = uint32_t;

// The root of the classes that are handed around without their type; dynamic_cast finds it again.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();
};

using TNotifyEvent = std::function<void(TObject* sender)>;

}  // namespace keelhall

// What fonts, pens and brushes have in common: a description, and a GDI object made from it on demand.
#pragma once

#include <type_traits>

#include "rtl/Component.h"
#include "rtl/Handles.h"

namespace keelhall {

class TGraphicsObject : public TPersistent {
 public:
  // Fires after every change, and not when a property is given the value that it has.
  TNotifyEvent OnChange;

 protected:
  // Valid until the next change.
  HGDIOBJ Realize() const {
    if (!handle_) handle_.reset(CreateHandle());
    return handle_.get();
  }

  template <class T>
  void Change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return;
    field = value;
    handle_.reset();
    if (OnChange) OnChange(this);
  }

 private:
  virtual HGDIOBJ CreateHandle() const = 0;

  mutable unique_handle<HGDIOBJ, DeleteObject> handle_;
};

}  // namespace keelhall

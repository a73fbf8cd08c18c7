// Pictures that are linked into the library.
#pragma once

#include "frame/f_BusinessIntf.h"
#include "gui/Picture.h"

namespace keelhall {

// The content tells the format. Raises EResNotFound and EInvalidGraphic.
inline void LoadPictureFromResource(TPicture& picture, const std::wstring& name, const wchar_t* type) {
  picture.LoadFromResource(LibraryModule(), name, type);
}

}  // namespace keelhall

// The one way in to <windows.h>, without the macros that would rename our own functions.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef CopyFile
#undef DecryptFile
#undef DeleteFile
#undef DrawText
#undef EncryptFile
#undef FindText
#undef GetClassInfo
#undef GetClassName
#undef GetMessage
#undef GetObject
#undef LoadImage
#undef MoveFile
#undef TextOut

// Everything that a host of Keelhall.dll includes.
//
// Call the library on the host's user-interface thread; only LockGlobal and UnlockGlobal serve any thread.
// A failure is an exception of rtl/Exceptions.h unless an operation names another answer. std::string and
// const char* are text in code page 936 (GBK) or raw bytes. Release every interface before unloading.
#pragma once

#include "keelhall/Exports.h"
#include "keelhall/f_BaseFuncIntf.h"
#include "keelhall/f_BusinessIntf.h"
#include "keelhall/f_DebugIntf.h"
#include "keelhall/f_GlobalAccessIntf.h"
#include "keelhall/f_ListIntf.h"
#include "keelhall/f_MemDataSetIntf.h"
#include "keelhall/f_ServiceIntf.h"
#include "keelhall/f_ShareData_inf.h"
#include "keelhall/f_UIIntf.h"
#include "keelhall/f_UIServiceIntf.h"
#include "rtl/Exceptions.h"

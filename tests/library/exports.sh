# Keelhall.dll exports its six functions by name and ordinal, undecorated, and nothing else; it carries a
# version; and every DLL of the toolchain that it needs lies beside it.
set -euo pipefail

bin=$KEELHALL_ROOT/build/$1/bin
tools=$2-w64-mingw32

"$tools-objdump" -p "$bin/Keelhall.dll" >headers.txt
grep -qE '^Ordinal Base\s+1$' headers.txt
test "$(grep -c 'Export RVA' headers.txt)" = 6

# The table counts from the ordinal base.
sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[ *\([0-9]*\)\] /\1 /p' headers.txt |
  awk '{ print $1 + 1, $2 }' | sort >exports.txt
diff - exports.txt <<'END'
1 GetServiceClass_50F165E61988
2 ServicesFinal_50F165E61988
3 ServicesInit_50F165E61988
4 SetServiceFactory_50F165E61988
5 SetAppHandle_50F165E61988
6 NewBaseFuncs
END

"$tools-strings" -e l "$bin/Keelhall.dll" >strings.txt
grep -q VS_VERSION_INFO strings.txt

"$tools-objdump" -p "$bin"/*.dll | sed -n 's/^\tDLL Name: \(lib\|zlib\|Keelhall\)/\1/p' | sort -u >needed.txt
(cd "$bin" && xargs ls) <needed.txt

# A host may also link the import library instead of calling GetProcAddress.
"$tools-g++-posix" -std=c++20 -I"$KEELHALL_ROOT/include" -I"$KEELHALL_ROOT/src/runtime" -x c++ - -o host.exe \
  -Wl,--disable-stdcall-fixup -L"$bin/../lib" -lKeelhall <<'END'
#include "keelhall/Exports.h"
int main() { keelhall::SetAppHandle_50F165E61988(nullptr); }
END
"$tools-objdump" -p host.exe | grep 'SetAppHandle_50F165E61988$'

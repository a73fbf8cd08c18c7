# The digest container's work folders are beside the program, so it runs from a folder of its own here.
set -eu

cp "$KEELHALL_BIN/folder_tool.exe" "$KEELHALL_BIN"/Keelhall*.dll "$KEELHALL_BIN"/lib*.dll .
echo "The only copy of a return." >plain
test "$("$KEELHALL_ROOT/scripts/wine" folder_tool.exe digest-codes | tr -d '\r')" = "0 0"
cmp plain back

rm -r Temp TempQRWL back
touch Temp TempQRWL
mv container kept
cp kept container
codes=$("$KEELHALL_ROOT/scripts/wine" folder_tool.exe digest-codes | tr -d '\r')
[[ $codes == "-11 -1" ]] || { echo "codes $codes" >&2; exit 1; }
test ! -e back
cmp container kept
test ! -s Temp && test ! -s TempQRWL

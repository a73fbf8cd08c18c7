# Wine cannot create a junction, but it shows a symbolic link to a folder as one.
set -eu

mkdir -p tree/sub outside
touch tree/sub/file outside/precious
ln -s ../../outside tree/sub/link

"$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/folder_tool.exe" clear tree

test ! -e tree/sub/file
test -e outside/precious

# The calls run on a drive of their own, where a wrong turn to "\" shows and harms nothing. Its root is not
# deleted either.
set -eu

mkdir -p drive/sub
touch drive/a drive/sub/b
ln -sfn "$PWD/drive" "$WINEPREFIX/dosdevices/t:"
trap 'rm "$WINEPREFIX/dosdevices/t:"' EXIT

"$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/folder_tool.exe" blank-paths

test "$(find drive -mindepth 1 | sort | xargs)" = "drive/a drive/sub drive/sub/b"

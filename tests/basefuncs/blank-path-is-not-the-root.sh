# The calls run on a drive of their own, where a wrong turn to "\" shows and harms nothing. Its root is not
# deleted either.
# The drive's folder outlives the runs, beside the programs rather than in this test's scratch folder, which
# the next run removes. A Wine process goes for up to a second by the drives it last saw, so while a removed
# root's number passes to a folder that another test makes, that folder would turn into "T:\" there.
set -eu

drive=$KEELHALL_BIN/../blank-path-drive
mkdir -p "$drive"
find "$drive" -mindepth 1 -delete
mkdir "$drive/sub"
touch "$drive/a" "$drive/sub/b"
ln -sfn "$drive" "$WINEPREFIX/dosdevices/t:"
trap 'rm "$WINEPREFIX/dosdevices/t:"' EXIT

"$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/folder_tool.exe" blank-paths

test "$(cd "$drive" && find . -mindepth 1 | sort | xargs)" = "./a ./sub ./sub/b"

# A destination that is, or lies in, a link into the source names a place inside the source: nothing is
# copied, and the source stays as it was.
# Wine cannot create a junction, but it shows a symbolic link to a folder as one.
set -Eeu
trap 'echo "failed at line $LINENO" >&2' ERR

tool() { "$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/folder_tool.exe" "$@" | tr -d '\r'; }

mkdir -p src/sub/deep
touch src/a src/sub/b
ln -s src/sub dlnk
before=$(find src | sort)
for dest in 'dlnk' 'dlnk\new' 'dlnk\deep\..\new\more'; do
  answer=$(tool copy src "$dest")
  [[ $answer == 0 ]] || { echo "copy into \"$dest\" answered \"$answer\"" >&2; exit 1; }
  after=$(find src | sort)
  [[ $after == "$before" ]] || { echo "copy into \"$dest\" made $(comm -13 <(echo "$before") <(echo "$after") | wc -l) entries in the source" >&2; exit 1; }
done

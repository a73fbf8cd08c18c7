# A host that finds no library beside it is told which file it looked for, and in which folder.
set -eu

cp "$KEELHALL_BIN/load_tool.exe" "$KEELHALL_BIN"/Keelhall*.dll "$KEELHALL_BIN"/lib*.dll .
run() { "$KEELHALL_ROOT/scripts/wine" load_tool.exe >said || true; tr -d '\r' <said; }
test "$(run)" = loaded

rm Keelhall.dll
drive_root=$(dirname "$(dirname "$KEELHALL_BIN")")
relative=${PWD#"$drive_root"/}
folder="K:\\${relative//\//\\}\\"
said=$(run)
[[ $said == "Cannot load Keelhall.dll from $folder: System error 126: "* ]] || { echo "said: $said" >&2; exit 1; }

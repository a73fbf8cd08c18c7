# A copy follows a link out of the tree that it copies, but none that leads back into it, so that it ends.
# Wine cannot create a junction, but it shows a symbolic link to a folder as one.
set -Eeu
trap 'echo "failed at line $LINENO" >&2' ERR

# copies CASE LINK TARGET EXPECTED: copies a tree with the one link beside the case's folder.
copies() {
  mkdir -p "$1/tree/sub/deep" "$1/outside/inner"
  touch "$1/tree/file" "$1/outside/file"
  ln -s .. "$1/outside/inner/back"
  ln -s "$3" "$1/tree/$2"
  test "$("$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/folder_tool.exe" copy "$1\\tree" "copies\\$1" | tr -d "\r")" = 1
  test "$(find "copies/$1" -mindepth 1 -printf '%P\n' | sort | xargs)" = "$4"
}

copies itself sub/deep/up ../.. "file sub sub/deep"
copies ancestor sub/above ../.. "file sub sub/deep"
copies within sub/across deep "file sub sub/deep"
# The loop that the target holds is not followed either.
copies outside out ../outside "file out out/file out/inner sub sub/deep"

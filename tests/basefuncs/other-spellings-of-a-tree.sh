# However a tree is spelt (doubled or forward separators, "." and ".."), a deletion sees the tree the shell
# would delete: the link in it goes as a link or stays, and nothing outside the tree is lost.
# Wine shows a symbolic link to a folder as a junction, and can't remove it as a link.
set -Eeu
trap 'echo "failed at line $LINENO" >&2' ERR

tool() { "$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/folder_tool.exe" "$@" | tr -d '\r'; }
build=$(cd "$KEELHALL_BIN/../.." && pwd -P)
here=K:$(pwd -P | sed "s|^$build||; s|/|\\\\|g")

# The tree of @ in each spelling.
spellings=('@\tree\\' '@\tree/\' '@\tree\.\\' '@\x\..\tree\\' '@/tree//')
n=0
for job in delete delete-ex; do
  for spelling in "${spellings[@]}"; do
    case=$((++n))
    mkdir -p "$case/tree" "$case/outside" "$case/x"
    echo precious >"$case/outside/precious.txt"
    touch "$case/tree/f.txt"
    ln -s ../outside "$case/tree/out"
    path=${spelling//@/$here\\$case}
    [[ $spelling != @/* ]] || path=${path//\\//}
    answer=$(tool $job "$path")
    [[ $(cat "$case/outside/precious.txt" 2>/dev/null) == precious ]] ||
      { echo "$job \"$path\" answered \"$answer\" and deleted outside the tree" >&2; exit 1; }
    if [[ -e $case/tree ]]; then
      [[ $job == delete || $answer != 0 ]] || { echo "$job \"$path\": the tree stays, yet 0" >&2; exit 1; }
      test -e "$case/tree/f.txt" && test -L "$case/tree/out"
    else
      [[ $job == delete || $answer == 0 ]] || { echo "$job \"$path\": the tree is gone, yet $answer" >&2; exit 1; }
    fi
  done
done

# A call on a tree treats a link in it as a link: it never enters a linked folder, never writes or deletes
# through a link to a file, and changes nothing outside the tree. Where the system can't remove a link as a
# link (Wine removes what it leads to), the link stays and the call fails.
# Wine shows a symbolic link to a folder as a junction, and one to a file as a plain file.
set -Eeu
trap 'echo "failed at line $LINENO" >&2' ERR

tool() { "$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/folder_tool.exe" "$@" | tr -d '\r'; }

# Everything in the case's folder but its tree: names, kinds, link targets and contents.
outside_state() {
  (cd "$1" && find . -path "./$2" -prune -o -printf '%p %y %l\n' | sort &&
    find . -path "./$2" -prune -o -type f -print0 | sort -z | xargs -0r md5sum)
}

# fixture CASE: "tree" with a file at each depth, and beside it folders and a file that must not change.
fixture() {
  mkdir -p "$1/tree/sub" "$1/outside/inner" "$1/outside2"
  echo top >"$1/tree/top.txt"
  echo deep >"$1/tree/sub/deep.txt"
  echo precious >"$1/outside/precious.txt"
  echo inner >"$1/outside/inner/inner.txt"
}

# check CASE TREE ANSWER EXPECTED BEFORE: the call changed nothing outside TREE, and answered as expected.
check() {
  test "$(outside_state "$1" "$2")" = "$5" || { echo "$1: something outside $2 changed" >&2; return 1; }
  [[ $3 =~ $4 ]] || { echo "$1: answered \"$3\", expected \"$4\"" >&2; return 1; }
}

# gone_or_failed CASE PATH ANSWER: a link removed as a link and success, or the link in place and a failure.
gone_or_failed() {
  if [[ -L $1/$2 ]]; then
    [[ $3 != 0 ]] || { echo "$1: $2 is still there, yet the call succeeded" >&2; return 1; }
  else
    [[ $3 == 0 || $3 == - ]] || { echo "$1: $2 is gone, yet the call failed with $3" >&2; return 1; }
  fi
}

# run CASE TREE EXPECTED SETUP CALL...: builds the fixture, runs SETUP in the case's folder, then the call,
# with the paths relative to the case's folder.
run() {
  local case=$1 tree=$2 expected=$3 setup=$4
  shift 4
  fixture "$case"
  (cd "$case" && eval "$setup")
  local before answer
  before=$(outside_state "$case" "$tree")
  answer=$(cd "$case" && tool "$@")
  check "$case" "$tree" "${answer:--}" "$expected" "$before"
  last_answer=${answer:--}
}

folder_link='ln -s ../../outside tree/sub/link'
file_link='ln -s ../../outside/precious.txt tree/sub/a.txt'

run delete-folder-link tree '^-$' "$folder_link" delete tree
gone_or_failed delete-folder-link tree/sub/link "$( [[ -e delete-folder-link/tree ]] && echo 1 || echo 0)"
run delete-ex-folder-link tree '^[0-9]+$' "$folder_link" delete-ex tree
gone_or_failed delete-ex-folder-link tree/sub/link "$last_answer"
run delete-ex-file-link tree '^[0-9]+$' "$file_link" delete-ex tree
gone_or_failed delete-ex-file-link tree/sub/a.txt "$last_answer"
run delete-ex-the-link tree '^[0-9]+$' "$folder_link" delete-ex 'tree\sub\link'
gone_or_failed delete-ex-the-link tree/sub/link "$last_answer"

run clear-file-link tree '^-$' "$file_link" clear tree
test ! -e clear-file-link/tree/top.txt && test ! -e clear-file-link/tree/sub/deep.txt

# The tree given to a copy is its destination; its source is only read.
run copy-into-links dst '^0$' \
  'mkdir dst && ln -s ../outside/precious.txt dst/top.txt && ln -s ../outside2 dst/sub' copy tree dst
test -L copy-into-links/dst/top.txt && test -L copy-into-links/dst/sub

run find-one-link-back tree '^2$' 'ln -s .. tree/back' find tree
run find-two-links-back tree '^2$' 'ln -s .. tree/back && ln -s .. tree/sub/up' find tree

# The old destination is deleted before the host writes the new one, as .xml in mode 0 and .dat in mode 1.
for mode in 0 1; do
  ext=$([[ $mode == 0 ]] && echo xml || echo dat)
  run "declare-$mode" tree '^[01]$' "ln -s ../outside/precious.txt tree/out.$ext" \
    declare $mode 'tree\top.txt' 'tree\out.xml'
  if [[ $last_answer == 1 ]]; then
    test ! -L "declare-$mode/tree/out.$ext" && test "$(cat "declare-$mode/tree/out.$ext")" = new
  else
    test -L "declare-$mode/tree/out.$ext"
  fi
done

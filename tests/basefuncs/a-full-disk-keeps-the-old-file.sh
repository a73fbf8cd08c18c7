# A copy onto a disk that fills leaves the old file whole under its name, and nothing of the new one.
# The disk is a small tmpfs, which takes the right to mount (root, and a container that lets it mount).
# Without it the test is skipped: a limit on file sizes could stand in for the disk only by also binding the
# Wine server that the call may start, which writes the prefix's registry when it ends.
set -Eeu
trap 'echo "failed at line $LINENO" >&2' ERR

tool() { "$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/folder_tool.exe" "$@" | tr -d '\r'; }

mkdir -p src disk
if ! mount -t tmpfs -o size=3m,mode=0755 keelhall-full-disk disk 2>/dev/null; then
  echo "skipped: no right to mount a tmpfs here" >&2
  exit 77
fi
trap 'umount -l disk' EXIT

head -c 3M /dev/urandom >src/mid.bin
echo small >src/small.txt
mkdir disk/dst
head -c 1M /dev/urandom >disk/dst/mid.bin
cp disk/dst/mid.bin kept

answer=$(tool copy src 'disk\dst')
[[ $answer == 0 ]] || { echo "the copy answered \"$answer\"" >&2; exit 1; }
cmp disk/dst/mid.bin kept || { echo "mid.bin holds $(stat -c %s disk/dst/mid.bin) bytes, not the old file" >&2; exit 1; }
test "$(ls disk/dst | xargs)" = "mid.bin small.txt" || { echo "left in dst: $(ls disk/dst | xargs)" >&2; exit 1; }

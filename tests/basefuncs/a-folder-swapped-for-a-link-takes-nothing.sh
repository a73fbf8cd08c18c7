# A folder of the destination swapped for a link while the copy works in it takes no file of the copy: each
# is written only where its handle shows it in the folder's real place. A source file that is a pipe holds
# the copy inside the folder until the test has swapped it.
set -Eeu
trap 'echo "failed at line $LINENO" >&2' ERR

mkdir -p src/sub dst outside
mkfifo src/sub/a-held
for name in b c d; do echo "$name" >"src/sub/$name"; done
echo precious >outside/b

# wait_for FILE: up to a minute.
wait_for() {
  local tries
  for ((tries = 0; tries < 1200; ++tries)); do
    [[ ! -e $1 ]] || return 0
    sleep 0.05
  done
  return 1
}

# The writer's open returns once the copy has opened the pipe; its content follows once "fed" exists. The
# writer ends however the test does, and with it the copy's pipe.
(
  exec 3>src/sub/a-held
  touch opened
  wait_for fed
  echo data >&3
) &
trap 'touch fed; wait' EXIT

"$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/folder_tool.exe" copy src dst >answer &
wait_for opened
test ! -e dst/sub/b
mv dst/sub dst/sub.real
ln -s ../outside dst/sub
touch fed
wait

test "$(cat outside/b)" = precious || { echo "outside/b was overwritten" >&2; exit 1; }
test "$(ls outside | xargs)" = b || { echo "in outside: $(ls outside | xargs)" >&2; exit 1; }
test "$(tr -d '\r' <answer)" = 0

# The purge of old days' logs deletes no file that a link among them leads to; where the system can't remove
# the link as a link (Wine deletes what it leads to), the link stays. Wine shows a link to a file as a plain file.
set -Eeu
trap 'echo "failed at line $LINENO" >&2' ERR

mkdir -p logs outside
echo precious >outside/precious.log
echo old >'logs/ShareData_Imp[2024-03-12].log'
ln -s ../outside/precious.log 'logs/ShareData_Imp[2024-03-13].log'

"$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/log_tool.exe" logs

test "$(cat outside/precious.log)" = precious
test ! -e 'logs/ShareData_Imp[2024-03-12].log'
test -e 'logs/ShareData_Imp[2024-03-20].log'

# Nor is a line appended through a link planted under today's name, whether it leads to a file or nowhere.
for case in to-a-file to-nothing; do
  mkdir -p "$case"
  ln -s ../outside/today.log "$case/ShareData_Imp[2024-03-20].log"
done
echo precious >outside/today.log
"$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/log_tool.exe" to-a-file
test "$(cat outside/today.log)" = precious || { echo "a line went through the link: $(cat outside/today.log)" >&2; exit 1; }
rm outside/today.log
"$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/log_tool.exe" to-nothing
test ! -e outside/today.log || { echo "a line went through the link to nothing" >&2; exit 1; }

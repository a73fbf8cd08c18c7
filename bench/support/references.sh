# Loaded before each area's references.sh.

# time_reference NAME COMMAND...: prints NAME and the seconds of the fastest of three runs.
time_reference() {
  local name=$1 best=0 start elapsed
  shift
  for _ in 1 2 3; do
    start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null
    elapsed=$((${EPOCHREALTIME/[.,]/} - start))
    if ((best == 0 || elapsed < best)); then best=$elapsed; fi
  done
  echo "$name ${best}e-6"
}

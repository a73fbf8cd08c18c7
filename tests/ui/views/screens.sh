# Runs the work-area cases again at other screen sizes and under task bars that the display declares, the way
# a window manager declares them, and gives the display back as it found it.
set -euo pipefail

program=$KEELHALL_BIN/ui_views_desktop_test.exe
output=$(xrandr | awk '/ connected/ { print $1; exit }')

# A screen size, and the work area as x,y,width,height or "whole".
configurations=(
  "1280x1024 0,0,1280,984"
  "1280x1024 0,40,1280,984"
  "1024x768 whole"
  "800x600 0,0,800,560"
  "800x600 0,40,800,560"
)

# Xvfb knows only the size that it started with, until it is given others.
add_mode() {
  local size=$1
  if ! xrandr | grep -q "^ *$size "; then
    xrandr --newmode "$size" 0 "${size%x*}" 0 0 0 "${size#*x}" 0 0 0
    xrandr --addmode "$output" "$size"
  fi
}

# run_cases SIZE AREA [GOOGLETEST ARGUMENT...]: the program changes the display's mode, which is also when
# Wine reads the work area.
run_cases() {
  local size=$1 area=$2 width height expected
  width=${size%x*}
  height=${size#*x}
  if [[ $area == whole ]]; then
    xprop -root -remove _NET_WORKAREA
    expected=0,0,$width,$height
  else
    xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "${area//,/, }"
    IFS=, read -r x y w h <<<"$area"
    expected=$x,$y,$((x + w)),$((y + h))
  fi
  add_mode "$size"
  echo "At $size with the work area $expected"
  KEELHALL_TEST_SCREEN=$size KEELHALL_TEST_WORK_AREA=$expected "$KEELHALL_ROOT/scripts/wine" "$program" "${@:3}"
}

current() { xrandr | sed -n 's/.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }
original=$(current)

# A display left at another size would fail the tests that run after this one, far from the cause.
restore() {
  run_cases "$original" whole --gtest_filter=WorkArea.IsTheOneThatTheDisplayDeclares
  if [[ $(current) != "$original" ]]; then
    echo "The display stays at $(current), not $original" >&2
    exit 1
  fi
}
trap restore EXIT

status=0
for configuration in "${configurations[@]}"; do
  read -r size area <<<"$configuration"
  run_cases "$size" "$area" --gtest_filter='WorkArea.*' || status=1
done

# From the largest size to the smallest while the windows show, under a task bar at the top, which declares
# itself for both.
add_mode 800x600
echo "Then at 800x600 with the work area 0,40,800,600"
KEELHALL_TEST_NEXT_SCREEN=800x600 KEELHALL_TEST_NEXT_WORK_AREA=0,40,800,600 run_cases 1280x1024 0,40,1280,984 \
  --gtest_filter=WorkArea.EveryWindowThatShowsComesBackInsideWhenTheDisplayShrinks || status=1
exit $status

# A Wine session: this checkout's own prefix and Wine server, on a display of its own. Whatever a session's
# owner starts joins the session, so a program then starts in a fraction of a second.

state=$build/wine
prefix_version=2

in_session() { [[ ${KEELHALL_WINE_SESSION:-} == "$state" ]]; }

# Each loader runs programs of its own bitness, and hands one of the other to a process of the other loader.
# Debian's /usr/bin/wine always takes the 32-bit one. One 64-bit server serves both.
wine64=/usr/lib/wine/wine64
wine32=/usr/lib/wine/wine
wineserver=/usr/lib/wine/wineserver64

# loader_of PROGRAM: Wine's own programs, named without a folder, are 64-bit.
loader_of() {
  local header
  if [[ -f $1 ]] && header=$(od -An -t u4 -j 60 -N 4 "$1") &&
    [[ $(od -An -t x2 -j $((header + 4)) -N 2 "$1") == *14c ]]; then
    echo "$wine32"
  else
    echo "$wine64"
  fi
}

# Replaces the shell with Wine. The locale selects code page 936.
exec_wine() {
  # Debian's Wine has no preloader to reserve Windows' fixed addresses, so once in several thousand starts a
  # randomly placed heap covers one and the program dies at once. A container may forbid the remedy.
  local fixed_layout=(setarch --addr-no-randomize)
  "${fixed_layout[@]}" true 2>/dev/null || fixed_layout=()
  exec "${fixed_layout[@]}" env HOME="$state/home" LOCPATH="$state/locale" LC_ALL=zh_CN.UTF-8 "$(loader_of "$1")" "$@"
}

fail_with_log() {
  tail -n 20 "$log" >&2
  fail "$1; see $log"
}

# Runs one of Wine's own programs as a step of the set-up.
set_up_with() {
  (cd "$build" && exec_wine "$@") &>>"$log" 9>&- || fail_with_log "Wine's $1 failed with status $?"
}

stop_server() {
  "$wineserver" --kill 2>/dev/null || true
  "$wineserver" --wait
}

create_prefix() {
  echo "Creating the Wine prefix" >&2
  rm -rf "$WINEPREFIX" "$state/locale"
  mkdir -p "$WINEPREFIX"/{dosdevices,drive_c} "$state"/{home,locale}
  localedef -i zh_CN -f UTF-8 "$state/locale/zh_CN.UTF-8"

  # Wine maps Z: to / unless it finds the drives laid out, and a wrong turn in a test of folder deletion
  # must reach nothing outside build/.
  ln -s ../drive_c "$WINEPREFIX/dosdevices/c:"
  ln -s ../../.. "$WINEPREFIX/dosdevices/k:"
  {
    printf '\xff\xfe'
    iconv -f UTF-8 -t UTF-16LE "$root/scripts/lib/prefix.reg"
  } >"$WINEPREFIX/drive_c/prefix.reg"
  set_up_with regedit /S 'C:\prefix.reg'
  "$wineserver" --wait || fail_with_log "Wine's server did not end"

  local link
  while IFS= read -r -d '' link; do
    rm "$link"
    mkdir "$link"
  done < <(find "$WINEPREFIX/drive_c" -type l -print0)

  # Debian's Wine looks for its own fonts in /usr/share/fonts, not where fonts-wine puts them, and without
  # Marlett it draws the title buttons as the letters "0 1 r". Windows keeps them in its Fonts folder.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts"
  echo "$prefix_version" >"$WINEPREFIX/version"
}

start_display() {
  local number
  mkfifo "$state/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$state/display" &>>"$log" 9>&- &
  session_pids+=($!)
  read -r -t 300 number <"$state/display" || fail_with_log "Xvfb did not start"
  export DISPLAY=:$number
  # Without a compositor, layered windows lose their per-pixel alpha.
  xcompmgr &>>"$log" 9>&- &
  session_pids+=($!)
}

# Wine's desktop ends with the last program and starts again with the next, which is slow and lets it
# inherit that program's output. An idle command shell keeps it for the whole session; rundll32 is there
# for its hidden window, which brings the desktop up.
# The argument, Y or N, tells whether the display has a window manager: Wine waits two seconds for one
# whenever a window is hidden.
start_wine() {
  # A server that a program starts begins to shut down after it, and could take the next program along.
  "$wineserver" --persistent </dev/null &>>"$log" 9>&- || fail_with_log "Wine's server did not start"
  set_up_with reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f
  mkfifo "$state/shell-input" "$state/shell-output"
  (cd "$build" && exec_wine cmd /q /k 'rundll32 & echo ready') \
    <>"$state/shell-input" >"$state/shell-output" 2>>"$log" 9>&- &
  session_pids+=($!)
  exec 8<"$state/shell-output"
  read -r -t 300 -u 8 || fail_with_log "Wine's desktop did not start"
}

end_session() {
  stop_server || true
  kill "${session_pids[@]}" 2>/dev/null || true
  wait
}

# start_session [--keep-display]: starts a session that ends with this script, or joins the current one.
start_session() {
  if in_session; then return; fi
  install_packages wine
  mkdir -p "$state"
  exec 9>"$state/lock"
  if ! flock --nonblock 9; then
    echo "Waiting for this checkout's other Wine session to end" >&2
    flock 9
  fi

  export KEELHALL_WINE_SESSION=$state WINEPREFIX=$state/prefix WINEARCH=win64
  export WINEDEBUG=${WINEDEBUG:--all,err+module} WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
  log=$state/session.log
  session_pids=()
  rm -f "$log" "$state"/{display,shell-input,shell-output}
  trap end_session EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM HUP

  # A session that was killed outright leaves its server behind.
  stop_server || fail "the Wine server of an earlier session did not end"
  local window_manager=Y
  if [[ ${1:-} != --keep-display ]]; then
    window_manager=N
    start_display
  fi
  [[ $(cat "$WINEPREFIX/version" 2>/dev/null) == "$prefix_version" ]] || create_prefix
  start_wine "$window_manager"
}

# Runs a command so that a signal ends the session at once; Bash holds traps back for a foreground command.
run_in_session() {
  "$@" <&0 9>&- &
  session_pids+=($!)
  wait $!
}

# run_tour PROGRAM FOLDER: the tour of a sample host, with its pictures in a folder below build/.
run_tour() {
  local folder=K:${2#"$build"}
  run_in_session timeout 600 "$root/scripts/wine" "$1" --tour "${folder//\//\\}"
}

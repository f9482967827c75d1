#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# Runs a test program on a Wayland compositor of its own: a headless Weston, rendering
# with pixman so that what it shows can be looked at, with the tests' module (westontest.c)
# for a seat and xdg-activation, stopped however the test ends. The program finds the
# module's control socket in KALVORI_WESTON_CONTROL. It reaches no D-Bus session, so none
# is started for it either.
#   tests/under-weston.sh MODULE PROGRAM [ARGUMENTS...]
set -uo pipefail
module=$1
shift
dir=$(mktemp -d)
chmod 700 "$dir"
weston=
cleanup() {
  if [[ -n $weston ]]; then
    kill "$weston" 2>/dev/null
    wait "$weston" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

# No panel, no on-screen keyboard, no screen blanking: a desktop with nothing but the
# program's windows.
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\n[input-method]\npath=\n' >"$dir/weston.ini"
XDG_RUNTIME_DIR=$dir KALVORI_WESTON_CONTROL=$dir/control \
  weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket=wayland-test \
  --config="$dir/weston.ini" --modules="$module" --log="$dir/weston.log" &
weston=$!
for _ in $(seq 100); do
  [[ -S $dir/control && -S $dir/wayland-test ]] && break
  if ! kill -0 "$weston" 2>/dev/null; then
    echo "under-weston: Weston did not start:" >&2
    cat "$dir/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ ! -S $dir/control ]]; then
  echo "under-weston: Weston gave no control socket:" >&2
  cat "$dir/weston.log" >&2
  exit 1
fi

env -u DISPLAY WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$dir \
  KALVORI_WESTON_CONTROL=$dir/control DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-bus" "$@"

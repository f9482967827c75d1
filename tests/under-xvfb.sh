#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# Runs a test program on an X display of its own: an Xvfb that picks a free display
# number itself (-displayfd), stopped however the test ends. The program reaches no D-Bus
# session, so none is started for it either.
#   tests/under-xvfb.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
dir=$(mktemp -d)
xvfb=
cleanup() {
  if [[ -n $xvfb ]]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [[ -s $dir/display ]] && break
  if ! kill -0 "$xvfb" 2>/dev/null; then
    echo "under-xvfb: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ ! -s $dir/display ]]; then
  echo "under-xvfb: Xvfb gave no display number" >&2
  exit 1
fi

DISPLAY=:$(tr -d '[:space:]' <"$dir/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$dir \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-bus" "$@"

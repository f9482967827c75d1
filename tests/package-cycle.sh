#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# The Debian package's whole life on a new machine, as a user meets it: make package
# (tests/packaging.sh checks what it built), then the build tools go again, so that what
# follows has only the package's own dependencies; apt-get installs the package and its
# -dbgsym, kalvori --version answers without a display, man kalvori shows its manual
# page with its options, appstreamcli validates the installed metadata with no error or
# warning, and the desktop entry's Exec line starts the program from the home directory,
# as a menu does, which keeps config.ini in ~/.config/kalvori; apt-get remove removes the
# packages and leaves none of their files, and, installed again, apt-get purge leaves
# nothing of them either, not even dpkg's record. Prints appstreamcli's findings (also
# the pedantic ones) and the package's files. (lintian, blhc, hardening-check and the
# autopkgtest: tests/package-checks.sh.)
#
# Not part of make test: it installs and removes packages. Run it as root on a machine
# that can be thrown away, e.g. ../shared/tools/fresh-machine tests/package-cycle.sh
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ $(id -u) == 0 ]] || fail "run as root, on a machine that can be thrown away"
[[ ! -e /usr/bin/kalvori ]] || fail "kalvori is installed already"
export DEBIAN_FRONTEND=noninteractive
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }

before=$(installed)
make package ${JOBS:+JOBS=$JOBS}
version=$(sed -n 's/^project(Kalvori VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=build/kalvori_${version}_$(dpkg --print-architecture).deb
dbgsym=build/kalvori-dbgsym_${version}_$(dpkg --print-architecture).deb
tests/packaging.sh "$deb" "$version"
[[ -z $(find build -name tst_calendar) ]] || fail "make package built the test programs"
added=$(comm -13 <(echo "$before") <(installed))
for heavy in clang libbenchmark-dev xvfb lintian; do
  ! grep -qx "$heavy" <<<"$added" || fail "make package installed $heavy"
done
echo "make package installed $(wc -l <<<"$added") packages; none of clang, libbenchmark-dev, xvfb, lintian"

# What make package brought goes again: the package must stand on its own dependencies.
apt-mark auto $added >/dev/null
apt-get -y -q autoremove --purge >/dev/null
apt-get install -y -q "./$deb" "./$dbgsym"
for binary in /usr/bin/kalvori /usr/lib/*/qt6/plugins/platforms/libqxcb.so; do
  missing=$(ldd "$binary" | grep 'not found' || true)
  [[ -z $missing ]] || fail "$binary lacks libraries the package does not bring:"$'\n'"$missing"
done
echo "installed with its dependencies: $(dpkg-query -W -f='${Depends}' kalvori)"

version=$(env -u DISPLAY -u WAYLAND_DISPLAY kalvori --version) || fail "kalvori --version failed"
[[ $version == "Kalvori $(dpkg-query -W -f='${Version}' kalvori)" ]] || fail "kalvori --version: $version"
echo "kalvori --version, without a display: $version"

apt-get install -y -q --no-install-recommends man-db xvfb xdotool appstream >/dev/null
page=$(MANPAGER=cat MANWIDTH=80 man kalvori 2>&1) || fail "man kalvori: $page"
grep -q 'kalvori - date calculations for the desktop' <<<"$page" || fail "man kalvori shows no NAME line:"$'\n'"$page"
grep -q 'config.ini' <<<"$page" || fail "the manual page does not name config.ini"
grep -q -- '--user-config' <<<"$page" || fail "the manual page does not name --user-config"
echo "man kalvori: $(wc -l <<<"$page") lines, $(grep -c . <<<"$page") of text"

echo "--- $(appstreamcli --version)"
report=$(appstreamcli validate --no-net --pedantic /usr/share/metainfo/org.example.Kalvori.metainfo.xml 2>&1) \
  || fail "appstreamcli validate:"$'\n'"$report"
echo "$report"
! grep -q '^[EW]:' <<<"$report" || fail "the metadata has errors or warnings"

# The Exec line, without its field codes, run from the home directory as a menu does.
entry=/usr/share/applications/org.example.Kalvori.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUdDnNickvm]//g')
[[ -n $exec_line ]] || fail "no Exec line in $entry"
home=$(mktemp -d)
exec 3>"$home/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
program=
stop() {
  [[ -z $program ]] || kill "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap stop EXIT
for _ in $(seq 50); do [[ -s $home/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$home/display")
(cd "$home" && exec env -u XDG_CONFIG_HOME HOME="$home" sh -c "exec $exec_line") &
program=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name '^Kalvori 2\.0$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
  kill -0 "$program" 2>/dev/null || fail "'$exec_line' ended before it showed a window"
  sleep 0.2
done
[[ -n $window ]] || fail "'$exec_line' showed no window in 20 s"
echo "Exec=$exec_line: the main window is up (window $window)"
# A press of the focused button saves the two choices, in the user's configuration folder.
xdotool windowfocus "$window" key Return
kept=$home/.config/kalvori/config.ini
for _ in $(seq 50); do [[ -s $kept ]] && break; sleep 0.2; done
[[ -s $kept ]] || fail "no config.ini in ~/.config/kalvori"
[[ ! -e $home/config.ini ]] || fail "config.ini was written in the home directory"
[[ $(stat -c %a "$home/.config/kalvori") == 700 ]] || fail "~/.config/kalvori is not private"
echo "config.ini written in ~/.config/kalvori (mode $(stat -c %a "$home/.config/kalvori")): $(od -An -c "$kept" | tr -s ' ')"
stop
trap - EXIT

echo "--- dpkg-deb -c"
dpkg-deb -c "$deb"

# Removed, and then installed again and purged: either way nothing is left of them.
[[ -z $(dpkg-query -W -f='${Conffiles}' kalvori) ]] || fail "the package has conffiles, which apt-get remove keeps"
files=$(dpkg-query -L kalvori kalvori-dbgsym | while IFS= read -r path; do [[ -d $path ]] || echo "$path"; done)
gone() {
  local how=$1 left
  left=$(while IFS= read -r path; do [[ ! -e $path && ! -L $path ]] || echo "$path"; done <<<"$files")
  [[ -z $left ]] || fail "$how left:"$'\n'"$left"
  for folder in /usr/share/doc/kalvori /usr/share/doc/kalvori-dbgsym; do
    [[ ! -e $folder ]] || fail "$how left $folder"
  done
  for package in kalvori kalvori-dbgsym; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || echo not-installed)
    [[ $status == not-installed ]] || fail "after $how $package is $status"
    ! ls /var/lib/dpkg/info/"$package".* /var/lib/dpkg/info/"$package":* >/dev/null 2>&1 \
      || fail "after $how dpkg keeps $(ls /var/lib/dpkg/info/"$package".* /var/lib/dpkg/info/"$package":* 2>/dev/null)"
  done
  echo "$how: none of the $(wc -l <<<"$files") files is left; kalvori and kalvori-dbgsym are not-installed"
}
apt-get remove -y -q kalvori kalvori-dbgsym >/dev/null
gone "apt-get remove"
apt-get install -y -q "./$deb" "./$dbgsym" >/dev/null
[[ -x /usr/bin/kalvori ]] || fail "kalvori did not install again"
apt-get purge -y -q kalvori kalvori-dbgsym >/dev/null
gone "apt-get purge"
echo "package-cycle: ok"

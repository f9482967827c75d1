#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# The Debian package is the same, byte for byte, however it is built: this tree is built
# twice as make package builds it (scripts/build-package), one build after the other,
# the second in another folder, another time zone (UTC+14 against UTC), another locale
# (French, which sorts and writes numbers otherwise, against C.UTF-8), another umask
# (077 against 022) and another number of jobs; the two kalvori and the two
# kalvori-dbgsym packages must be identical. Prints their SHA-256 sums and, where they
# differ, what differs (diffoscope's report where it is installed).
#
# The French locale is compiled into a folder of the run's own (LOCPATH), so nothing
# of the machine's locales changes; that needs the locales package's definitions.
#   tests/package-reproducible.sh [WORK]      (WORK, kept: the builds and their logs; by
#                                              default a temporary folder, removed after)
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
if [[ -n ${1:-} ]]; then
  work=$1
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
work=$(cd "$work" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

[[ -f /usr/share/i18n/locales/fr_FR ]] || fail "no locale definitions (apt-get install locales)"
mkdir -p "$work/locales"
localedef -i fr_FR -f UTF-8 "$work/locales/fr_FR.UTF-8" 2>/dev/null \
  || [[ -d $work/locales/fr_FR.UTF-8 ]] || fail "localedef could not compile fr_FR.UTF-8"
LOCPATH=$work/locales LC_ALL=fr_FR.UTF-8 locale decimal_point | grep -qx ',' || fail "the French locale does not load"

first=$work/one
second=$work/two/built/elsewhere
build() {
  local out=$1 log=$2
  shift 2
  echo "package-reproducible: $(date -u '+%F %T') UTC, building in $out ($*)"
  env "$@" "$source/scripts/build-package" "$out" >"$log" 2>&1 || { tail -n 30 "$log" >&2; fail "the build in $out failed (log: $log)"; }
}
(umask 022 && build "$first" "$work/one.log" TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 DEB_BUILD_OPTIONS=parallel=8)
(umask 077 && build "$second" "$work/two.log" TZ=XYZ-14 LOCPATH="$work/locales" LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 \
  DEB_BUILD_OPTIONS=parallel=3)

same=1
for deb in $(cd "$first" && ls ./*.deb); do
  deb=${deb#./}
  [[ -f $second/$deb ]] || fail "the second build made no $deb"
  sums=$(cd "$work" && sha256sum "one/$deb" "two/built/elsewhere/$deb")
  echo "$sums"
  if ! cmp -s "$first/$deb" "$second/$deb"; then
    same=0
    echo "package-reproducible: $deb differs:"
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$first/$deb" "$second/$deb" | head -n 200 || true
    else
      diff <(dpkg-deb -c "$first/$deb") <(dpkg-deb -c "$second/$deb") || true
    fi
  fi
done
[[ $same == 1 ]] || fail "the two builds differ"
echo "package-reproducible: ok, the two builds are identical"

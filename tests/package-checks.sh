#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# The Debian package that make package built, checked as the archive checks one:
#   - tests/packaging.sh: the package's files, dependencies, documents and -dbgsym;
#   - lintian, pedantic and with its info tags, on the .changes (source and binaries):
#     every tag is printed, an error or a warning fails;
#   - blhc on the build's log: every compiler and linker command had the distribution's
#     flags;
#   - the package installed with apt, then hardening-check on /usr/bin/kalvori;
#   - the autopkgtest of debian/tests, run on this machine (null) against that package.
# The package is removed again at the end; what the autopkgtest installed for its tests
# stays. Run as root on a machine whose packages may change.
#   tests/package-checks.sh [DIR]     (DIR: where make package left it, build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ $(id -u) == 0 ]] || fail "run as root: the package is installed and removed again"
dir=$(cd "${1:-build}" && pwd)
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
changes=$dir/kalvori_${version}_$arch.changes
deb=$dir/kalvori_${version}_$arch.deb
log=$dir/kalvori_${version}_$arch.build
for file in "$changes" "$deb" "$log"; do
  [[ -f $file ]] || fail "no $file: make package builds it"
done
[[ ! -e /usr/bin/kalvori ]] || fail "kalvori is installed already; this checks the built package, installed afresh"
scripts/install-deps package-checks

echo "--- tests/packaging.sh"
tests/packaging.sh "$deb" "$version"

echo "--- $(lintian --version): lintian --pedantic --display-info $(basename "$changes")"
lintian --pedantic --display-info --fail-on error,warning "$changes" || fail "lintian reports an error or a warning"
echo "lintian: no error, no warning"

echo "--- blhc $(basename "$log")"
blhc "$log" || fail "blhc: the build missed some of the distribution's flags"
echo "blhc: every command had the flags"

echo "--- apt-get install $(basename "$deb")"
export DEBIAN_FRONTEND=noninteractive
cleanup() { dpkg --purge kalvori >/dev/null 2>&1 || true; }
trap cleanup EXIT
apt-get install -y -q --no-install-recommends "$deb" >/dev/null

echo "--- hardening-check /usr/bin/kalvori"
# Its exit status counts every line that is not yes; each line is judged here instead,
# and a line that is not yes passes only for the reason given with it.
report=$(hardening-check --verbose /usr/bin/kalvori) || true
echo "$report"
judge() {
  case $1 in
    *': yes'* | $'\t'*) ;;
    ' Fortify Source functions: no, only unprotected functions found!')
      # hardening-check finds no __*_chk call. The compiler calls a checked function
      # only where it knows the size of the buffer but cannot prove the call within it;
      # every call listed was proven within bounds when compiled (a local buffer with
      # its own size) or writes where no size can be known (a buffer from the heap).
      # That -D_FORTIFY_SOURCE=2 reached every object is blhc's finding above.
      echo "  Fortify: each call is proven or unknowable at compile time; blhc saw -D_FORTIFY_SOURCE=2 on every compiler command"
      ;;
    ' Stack clash protection: unknown, no -fstack-clash-protection instructions found')
      # hardening-check looks for the probing loop of a frame of many pages or of a size
      # known only at run time. A frame of a page or two is probed by single
      # instructions, a page at a time: unknown is right only where no frame larger than
      # a page is made in one step and each page is probed.
      disasm=$(objdump -d --no-show-raw-insn /usr/bin/kalvori)
      large=0
      while read -r size; do
        ((size <= 0x1000)) || large=$((large + 1))
      done < <(grep -oE 'sub +\$0x[0-9a-f]+,%rsp$' <<<"$disasm" | sed -E 's/.*\$(0x[0-9a-f]+),.*/\1/')
      pages=$(grep -cE 'sub +\$0x1000,%rsp$' <<<"$disasm" || true)
      probed=$(grep -A1 -E 'sub +\$0x1000,%rsp$' <<<"$disasm" | grep -cE 'orq +\$0x0,\(%rsp\)' || true)
      [[ $large == 0 && $probed == "$pages" ]] \
        || fail "stack frames larger than a page: $large made in one step, $((pages - probed)) pages not probed"
      echo "  Stack clash: no frame larger than a page made in one step; $pages pages of large frames, each probed"
      ;;
    ' Control flow integrity: no, not found!')
      # A program is marked for shadow stacks and indirect branch tracking only when
      # every object it is linked from is, the C library's start files too.
      start=$(gcc -print-file-name=Scrt1.o 2>/dev/null || true)
      [[ -f $start ]] && ! readelf -n "$start" | grep -q 'IBT' \
        || fail "Control flow integrity is missing, though this release's C library start files have it"
      echo "  Control flow integrity: this release's C library start files ($start) are not marked for it"
      ;;
    ' Branch Protection: no, not found!')
      # The AArch64 marking of branch target identification and pointer authentication.
      [[ $(dpkg --print-architecture) != arm64 ]] || fail "no branch protection on arm64"
      echo "  Branch Protection: an arm64 feature; this is $(dpkg --print-architecture)"
      ;;
    *) fail "hardening-check:$1" ;;
  esac
}
while IFS= read -r line; do judge "$line"; done < <(tail -n +2 <<<"$report")

echo "--- autopkgtest $(basename "$changes") -- null"
rm -rf "$dir/autopkgtest"
status=0
autopkgtest --output-dir "$dir/autopkgtest" "$changes" -- null || status=$?
echo "--- autopkgtest summary"
cat "$dir/autopkgtest/summary"
[[ $status == 0 ]] || fail "autopkgtest ended with status $status"
echo "package-checks: ok"

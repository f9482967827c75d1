#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# The Debian package built as the distribution's build daemons build it, then checked as
# the archive checks it, on a clean machine:
#   1. only build-essential and the Build-Depends of debian/control are installed;
#   2. scripts/build-package (dpkg-buildpackage -us -uc) runs as an ordinary user, with
#      no network at all (a network namespace of its own), and installs nothing;
#   3. tests/package-checks.sh: lintian, blhc, hardening-check and the autopkgtest;
#   4. tests/package-reproducible.sh: two more builds, also without network, under
#      another folder, time, time zone, locale, umask and number of jobs, identical.
#
# Not part of make test: it installs packages and adds a user. Run it as root on a
# machine that can be thrown away:
#   ../shared/tools/fresh-machine tests/package-clean-root.sh       (Debian 12)
#   FRESH_SUITE=trixie ../shared/tools/fresh-machine tests/package-clean-root.sh
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ $(id -u) == 0 ]] || fail "run as root, on a machine that can be thrown away"
[[ ! -e /usr/bin/cmake ]] || fail "cmake is installed already: this needs a machine with only build-essential"
export DEBIAN_FRONTEND=noninteractive
started=$SECONDS
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }

echo "--- $(. /etc/os-release && echo "$PRETTY_NAME"): build-essential and the Build-Depends"
apt-get update -q >/dev/null
apt-get install -y -q --no-install-recommends build-essential >/dev/null
base=$(installed)
apt-get build-dep -y -q --no-install-recommends ./ >/dev/null
deps=$(comm -13 <(echo "$base") <(installed))
echo "build-essential, then $(wc -l <<<"$deps") packages for the Build-Depends:" $deps
dpkg-checkbuilddeps || fail "the Build-Depends are not all installed"

# The build's user and its copy of the tree; the network namespace has no interface up.
id builder >/dev/null 2>&1 || useradd --create-home builder
home=/home/builder
rm -rf "$home/kalvori"
mkdir "$home/kalvori"
tar --exclude=./build -cf - . | tar -C "$home/kalvori" -xf -
chown -R builder: "$home/kalvori"
offline() { unshare --net -- runuser -u builder -- "$@"; }
offline true || fail "cannot make a network namespace here"
! offline getent ahosts deb.debian.org >/dev/null 2>&1 || fail "the build's namespace still reaches the network"
! offline bash -c 'exec 3<>/dev/tcp/1.1.1.1/80' 2>/dev/null || fail "the build's namespace still reaches the network"

echo "--- dpkg-buildpackage -us -uc, as builder, with no network"
before=$(installed)
offline env JOBS="${JOBS:-8}" "$home/kalvori/scripts/build-package" "$home/out" >"$home/build.out" 2>&1 \
  || { tail -n 40 "$home/build.out"; fail "dpkg-buildpackage failed"; }
tail -n 3 "$home/build.out"
[[ $(installed) == "$before" ]] || fail "the build installed packages"
(cd "$home/out" && ls -l kalvori_* kalvori-dbgsym_*)

echo "--- the checks of the archive"
tests/package-checks.sh "$home/out"

echo "--- reproducibility"
apt-get install -y -q --no-install-recommends locales >/dev/null
offline "$home/kalvori/tests/package-reproducible.sh" "$home/repro"

echo "package-clean-root: ok, in $((SECONDS - started)) s"

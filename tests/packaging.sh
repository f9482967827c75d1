#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# Installing and packaging. Given make's build folder (make test runs it so): an install
# into a scratch root puts exactly the expected files in place and uninstall takes
# exactly those away again, and the desktop entry and the AppStream metadata validate.
# Given the Debian package that make package built: it holds exactly the program's files,
# declares the libraries its binary links against and what no linker records, carries
# the documents of debian/ and the tree's manual page, and its -dbgsym package beside it
# holds the binary's debugging symbols. Either way, debian/changelog names the version of
# CMake's project(), which the build fills into the program, the manual page and the
# metadata, so that the package's version is the program's.
#   tests/packaging.sh BUILD_DIR VERSION
#   tests/packaging.sh build/kalvori_VERSION_ARCH.deb VERSION
set -euo pipefail
version=$2
source=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

changelog=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
[[ $changelog == "$version" ]] || fail "debian/changelog is at $changelog, CMake's project() at $version"
echo "debian/changelog: $changelog, as project()"

# The program's files, under the prefix they are installed to.
files() {
  local prefix=$1
  echo "$prefix/bin/kalvori
$prefix/share/applications/org.example.Kalvori.desktop
$prefix/share/doc/kalvori/changelog.gz
$prefix/share/doc/kalvori/copyright"
  for size in 128x128 16x16 256x256 32x32 48x48 64x64; do
    echo "$prefix/share/icons/hicolor/$size/apps/org.example.Kalvori.png"
  done
  echo "$prefix/share/icons/hicolor/scalable/apps/org.example.Kalvori.svg
$prefix/share/man/man1/kalvori.1.gz
$prefix/share/metainfo/org.example.Kalvori.metainfo.xml"
  # A catalogue for each language of po/LINGUAS.
  for language in $(grep -v '^#' "$source/po/LINGUAS"); do
    echo "$prefix/share/kalvori/translations/kalvori_$language.qm"
  done
}

if [[ $1 == *.deb ]]; then
  deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  [[ -f $deb ]] || fail "no $deb: make package builds it"
  for field in Package:kalvori Version:$version Architecture:$(dpkg --print-architecture); do
    value=$(dpkg-deb -f "$deb" "${field%%:*}")
    [[ $value == "${field#*:}" ]] || fail "the package's ${field%%:*} is $value, not ${field#*:}"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "package depends: $depends"
  # What the binary links against, read off it, and what no linker records: the platform
  # plugin, and the font the windows are laid out in (in another, captions clip).
  # (Debian 13 names some libraries with a t64 suffix, for their 64-bit time.)
  names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
  # Qt's own catalogues translate its words (qtbase_XX.qm).
  for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libxcb1 qt6-qpa-plugins \
             fonts-dejavu-core qt6-translations-l10n; do
    grep -qxF -e "$lib" -e "${lib}t64" <<<"$names" || fail "package does not depend on $lib"
  done
  [[ $(dpkg-deb -f "$deb" Recommends) == qt6-wayland ]] || fail "package does not recommend qt6-wayland alone"
  # Exactly the files of the install, each once, the documents being debhelper's.
  listing=$(dpkg-deb -c "$deb")
  contents=$(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$listing" | LC_ALL=C sort)
  expected=$(files /usr | LC_ALL=C sort)
  [[ $contents == "$expected" ]] || fail "the package's files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$contents"))"
  ! awk '$2 != "root/root"' <<<"$listing" | grep -q . || fail "the package has files not owned by root"
  echo "package files: $(wc -l <<<"$contents"), the install's and no other"
  dpkg-deb -x "$deb" "$scratch/deb"
  cmp -s "$scratch/deb/usr/share/doc/kalvori/copyright" "$source/debian/copyright" \
    || fail "the package's copyright is not debian/copyright"
  gzip -dc "$scratch/deb/usr/share/doc/kalvori/changelog.gz" | cmp -s - "$source/debian/changelog" \
    || fail "the package's changelog is not debian/changelog"
  gzip -dc "$scratch/deb/usr/share/man/man1/kalvori.1.gz" \
    | cmp -s - <(sed 's/@PROJECT_VERSION@/'"$version"'/' "$source/packaging/kalvori.1") \
    || fail "the package's manual page is not packaging/kalvori.1 with the version filled in"
  for packed in usr/share/doc/kalvori/changelog.gz usr/share/man/man1/kalvori.1.gz; do
    [[ $(od -An -tx1 -j3 -N5 "$scratch/deb/$packed" | tr -d ' ') == 0000000000 ]] || fail "/$packed keeps a name or time"
  done
  echo "package documents: debian/copyright, debian/changelog, the manual page of $version"
  # The binary is stripped; its symbols are in the -dbgsym package, under its build id.
  binary=$scratch/deb/usr/bin/kalvori
  ! readelf -S "$binary" | grep -q '\.debug_info' || fail "/usr/bin/kalvori is not stripped"
  id=$(readelf -n "$binary" | sed -n 's/^ *Build ID: //p')
  [[ -n $id ]] || fail "/usr/bin/kalvori has no build id"
  dbgsym=${deb%/*}/kalvori-dbgsym_${version}_$(dpkg --print-architecture).deb
  [[ -f $dbgsym ]] || fail "no $dbgsym beside the package"
  [[ $(dpkg-deb -f "$dbgsym" Depends) == "kalvori (= $version)" ]] || fail "the -dbgsym package's Depends: $(dpkg-deb -f "$dbgsym" Depends)"
  dpkg-deb -x "$dbgsym" "$scratch/dbgsym"
  symbols=$scratch/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  [[ -f $symbols ]] && readelf -S "$symbols" 2>/dev/null | grep -q '\.debug_info' \
    || fail "the -dbgsym package holds no symbols for build id $id"
  echo "package -dbgsym: the symbols of build id $id"
  echo "packaging: ok"
  exit 0
fi

build=$(cd "$1" && pwd)
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr/local >/dev/null
expected=$(files usr/local | LC_ALL=C sort)
installed=$(cd "$scratch/root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $installed == "$expected" ]] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"
[[ -x $scratch/root/usr/local/bin/kalvori ]] || fail "kalvori is not executable"
echo "install: $(echo "$installed" | wc -l) files in place"
# The documents are those of debian/, the manual page the tree's with the version filled
# in, compressed without a name or time stamp, as the package's are.
docs=$scratch/root/usr/local/share/doc/kalvori
cmp -s "$docs/copyright" "$source/debian/copyright" || fail "the installed copyright is not debian/copyright"
gzip -dc "$docs/changelog.gz" | cmp -s - "$source/debian/changelog" || fail "the installed changelog is not debian/changelog"
man=$build/packaging/kalvori.1
grep -q "^\.TH KALVORI 1 \"[0-9-]*\" \"Kalvori $version\"" "$man" || fail "manual page's header does not name $version"
! grep -qE '@[A-Z_]+@' "$man" "$build/packaging/org.example.Kalvori.metainfo.xml" || fail "a version is left unfilled"
gzip -dc "$scratch/root/usr/local/share/man/man1/kalvori.1.gz" \
  | cmp -s - <(sed 's/@PROJECT_VERSION@/'"$version"'/' "$source/packaging/kalvori.1") \
  || fail "the installed manual page is not packaging/kalvori.1 with the version filled in"
for packed in "$docs/changelog.gz" "$scratch/root/usr/local/share/man/man1/kalvori.1.gz"; do
  [[ $(od -An -tx1 -j3 -N5 "$packed" | tr -d ' ') == 0000000000 ]] || fail "${packed#"$scratch/root"} keeps a name or time"
done
echo "install documents: debian/copyright, debian/changelog, the manual page of $version"

desktop-file-validate "$scratch/root/usr/local/share/applications/org.example.Kalvori.desktop" \
  || fail "desktop entry does not validate"
grep -qx 'Categories=Utility;' "$scratch/root/usr/local/share/applications/org.example.Kalvori.desktop" \
  || fail "desktop entry is not under Utility"
grep -qx 'Exec=kalvori --user-config' "$scratch/root/usr/local/share/applications/org.example.Kalvori.desktop" \
  || fail "desktop entry does not keep the settings in the user's configuration folder"
# With its pedantic hints, which are shown and allowed; an error or a warning fails.
metainfo=$scratch/root/usr/local/share/metainfo/org.example.Kalvori.metainfo.xml
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "AppStream metadata does not validate:"$'\n'"$report"
echo "$report" | sed '/^$/d; s/^/appstream: /'
! grep -q '^[EW]:' <<<"$report" || fail "AppStream metadata has errors or warnings"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metadata's current release is not $version"
grep -q '<control>keyboard</control>' "$metainfo" && grep -q '<control>pointing</control>' "$metainfo" \
  || fail "metadata does not name the keyboard and pointer controls"

# Uninstall removes what install listed and leaves a neighbour's files in the same folders.
# CMake lists the paths without DESTDIR; the list is given the scratch root here, so that
# no fault of uninstall can reach this machine's own /usr/local.
sed "s|^/|$scratch/root/|" "$build/install_manifest.txt" >"$scratch/installed-files.txt"
grep -qv "^$scratch/root/" "$scratch/installed-files.txt" && fail "install list has a path outside the scratch root"
mkdir -p "$scratch/root/usr/local/share/doc/other"
touch "$scratch/root/usr/local/bin/other" "$scratch/root/usr/local/share/doc/other/copyright"
DESTDIR= "$source/scripts/uninstall" "$scratch/installed-files.txt" >/dev/null
left=$(cd "$scratch/root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $left == $'usr/local/bin/other\nusr/local/share/doc/other/copyright' ]] \
  || fail "uninstall left or took the wrong files:"$'\n'"$left"
[[ ! -e $scratch/root/usr/local/share/doc/kalvori ]] || fail "uninstall left share/doc/kalvori"
[[ ! -e $scratch/installed-files.txt ]] || fail "uninstall kept its list"
echo "uninstall: $(echo "$installed" | wc -l) files removed, the neighbour's kept"

echo "packaging: ok"

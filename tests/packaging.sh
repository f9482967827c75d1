#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# Installing and packaging: an install into a scratch root puts exactly the expected
# files in place and uninstall takes exactly those away again, the desktop entry and the
# AppStream metadata validate, and the Debian package declares the libraries its binary
# links against, carries its documents, and (where lintian is installed) passes lintian
# with no error and no warning.
# The version is the one of CMake's project(), which the build fills into the manual page
# and the metadata.
#   tests/packaging.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
source=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr/local >/dev/null
expected="usr/local/bin/kalvori
usr/local/share/applications/org.example.Kalvori.desktop
usr/local/share/doc/kalvori/changelog.gz
usr/local/share/doc/kalvori/copyright
usr/local/share/icons/hicolor/128x128/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/16x16/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/256x256/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/32x32/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/48x48/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/64x64/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/scalable/apps/org.example.Kalvori.svg
usr/local/share/man/man1/kalvori.1.gz
usr/local/share/metainfo/org.example.Kalvori.metainfo.xml"
# And a catalogue for each language of po/LINGUAS.
for language in $(grep -v '^#' "$source/po/LINGUAS"); do
  expected+=$'\n'"usr/local/share/kalvori/translations/kalvori_$language.qm"
done
expected=$(LC_ALL=C sort <<<"$expected")
installed=$(cd "$scratch/root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $installed == "$expected" ]] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"
[[ -x $scratch/root/usr/local/bin/kalvori ]] || fail "kalvori is not executable"
echo "install: $(echo "$installed" | wc -l) files in place"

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

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/pkg" >/dev/null)
deb=$(ls "$scratch"/pkg/kalvori_"$version"_*.deb)
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "package depends: $depends"
# The font the windows are laid out in is a dependency too: in another, captions clip.
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-dejavu-core \
           qt6-translations-l10n; do
  [[ $depends == *"$lib"* ]] || fail "package does not depend on $lib"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || fail "package does not recommend qt6-wayland"
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/kalvori usr/share/doc/kalvori/copyright usr/share/doc/kalvori/changelog.gz \
            usr/share/man/man1/kalvori.1.gz; do
  [[ $contents == *" ./$path"$'\n'* || $contents == *" ./$path" ]] || fail "package holds no /$path"
done
# The documents are the tree's own (the manual page with the version filled in),
# compressed without a name or time stamp.
dpkg-deb -x "$deb" "$scratch/deb"
man=$build/packaging/kalvori.1
grep -q "^\.TH KALVORI 1 \"[0-9-]*\" \"Kalvori $version\"" "$man" || fail "manual page's header does not name $version"
! grep -qE '@[A-Z_]+@' "$man" "$build/packaging/org.example.Kalvori.metainfo.xml" || fail "a version is left unfilled"
diff <(sed 's/@PROJECT_VERSION@/'"$version"'/' "$source/packaging/kalvori.1") "$man" >/dev/null \
  || fail "the manual page differs from packaging/kalvori.1 by more than the version"
cmp -s "$scratch/deb/usr/share/doc/kalvori/copyright" "$source/packaging/debian/copyright" \
  || fail "package's copyright is not packaging/debian/copyright"
for doc in usr/share/doc/kalvori/changelog.gz:$source/packaging/debian/changelog usr/share/man/man1/kalvori.1.gz:$man; do
  packed=$scratch/deb/${doc%%:*}
  gzip -dc "$packed" | cmp -s - "${doc#*:}" || fail "/${doc%%:*} is not ${doc#*:}"
  [[ $(od -An -tx1 -j3 -N5 "$packed" | tr -d ' ') == 0000000000 ]] || fail "/${doc%%:*} keeps a name or time"
done
echo "package documents: copyright, changelog.gz, kalvori.1.gz"

if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" || fail "lintian reports an error or a warning"
  echo "lintian: no error, no warning"
else
  echo "lintian: not installed, not run (scripts/install-deps extra installs it)"
fi
echo "packaging: ok"

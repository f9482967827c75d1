#!/usr/bin/env bash
# Installing and packaging: an install into a scratch root puts exactly the expected
# files in place, the desktop entry and the AppStream metadata validate, and the Debian
# package declares the libraries its binary links against.
#   tests/packaging.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr/local >/dev/null
expected="usr/local/bin/kalvori
usr/local/share/applications/org.example.Kalvori.desktop
usr/local/share/icons/hicolor/128x128/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/16x16/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/256x256/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/32x32/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/48x48/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/64x64/apps/org.example.Kalvori.png
usr/local/share/icons/hicolor/scalable/apps/org.example.Kalvori.svg
usr/local/share/metainfo/org.example.Kalvori.metainfo.xml"
installed=$(cd "$scratch/root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $installed == "$expected" ]] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$installed"))"
[[ -x $scratch/root/usr/local/bin/kalvori ]] || fail "kalvori is not executable"
echo "install: $(echo "$installed" | wc -l) files in place"

desktop-file-validate "$scratch/root/usr/local/share/applications/org.example.Kalvori.desktop" \
  || fail "desktop entry does not validate"
grep -qx 'Categories=Utility;' "$scratch/root/usr/local/share/applications/org.example.Kalvori.desktop" \
  || fail "desktop entry is not under Utility"
appstreamcli validate --no-net "$scratch/root/usr/local/share/metainfo/org.example.Kalvori.metainfo.xml" \
  || fail "AppStream metadata does not validate"

(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/pkg" >/dev/null)
deb=$(ls "$scratch"/pkg/kalvori_2.0.0_*.deb)
[[ $(dpkg-deb -f "$deb" Version) == 2.0.0 ]] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "package depends: $depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  [[ $depends == *"$lib"* ]] || fail "package does not depend on $lib"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || fail "package does not recommend qt6-wayland"
contents=$(dpkg-deb -c "$deb")
[[ $contents == *' ./usr/bin/kalvori'* ]] || fail "package holds no /usr/bin/kalvori"
echo "packaging: ok"

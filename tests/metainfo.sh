#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# The AppStream metadata as this release's AppStream reads it into the catalogue that
# software centres show: the developer's name is in it, whether AppStream knows the
# <developer> tag (1.0 on, Debian 13) or only <developer_name> (before, Debian 12).
#   tests/metainfo.sh BUILD_DIR
set -euo pipefail
metainfo=$1/packaging/org.example.Kalvori.metainfo.xml
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
appstreamcli convert "$metainfo" "$scratch/catalogue.yml" >/dev/null
grep -A3 -E '^Developer(Name)?:' "$scratch/catalogue.yml" | grep -q 'The Kalvori developers' \
  || { echo "FAIL: the catalogue names no developer:"; cat "$scratch/catalogue.yml"; exit 1; }
echo "$(appstreamcli --version): the developer named under $(grep -m1 -oE '^Developer(Name)?' "$scratch/catalogue.yml")"

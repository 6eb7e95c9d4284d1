#!/usr/bin/env bash
# Installs what the build, the tests and the stand-in host need on Debian 12.
set -euo pipefail
# xdg-utils: the desktop's opener, through which Help > Manual hands the manual to the PDF viewer.
# poppler-utils: pdftotext and pdftohtml, with which test_manual reads back the built manual's text
# and outline.
# clang-format: lays out the sources (tools/format.sh) and checks the layout in CI.
# clang with its sanitizer runtimes and libFuzzer (libclang-rt-14-dev): CI's ThreadSanitizer build and
# the fuzz targets (tools/tsan-check.sh, tools/fuzz-check.sh).
# lld: links the test tree's programs (./test.sh), faster than GNU ld.
# lhasa: the distribution's .lzh archive tool, whose decoder test_codecs reads the scene codec's
# streams back with (tests only).
packages=(cmake ninja-build g++ clang libclang-rt-14-dev lld pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev zlib1g-dev libasound2-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3 python3-fonttools
  xvfb xauth x11-utils imagemagick ccache
  xdg-utils clang-format poppler-utils lhasa)
# One question to the package database for all of them: a package it does not list as installed
# is missing.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '/ install ok installed$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

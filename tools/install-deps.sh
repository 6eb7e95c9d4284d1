#!/usr/bin/env bash
# Installs on Debian 12 what the system needs: with --run, only what the run's build and the stand-in
# host need (./run.sh); without it, that and what the tests and the checks need too (./test.sh, CI).
#   tools/install-deps.sh [--run]
set -euo pipefail
# The run: the build of the run's tree (tools/run-tree.sh) with the tools it runs (the image and font
# generators, the manual's pictures and pages) and the host.
# python3-fonttools: draws the panel fonts into the bundle (tools/fontgen).
# xdg-utils: the desktop's opener, through which Help > Manual hands the manual to the PDF viewer.
run_packages=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev zlib1g-dev libasound2-dev
  python3 python3-fonttools xdg-utils)
# The tests and the checks, on top of the run's.
# clang with its sanitizer runtimes and libFuzzer (libclang-rt-14-dev): the test tree (./test.sh), CI's
# ThreadSanitizer build and the fuzz targets (tools/tsan-check.sh, tools/fuzz-check.sh).
# lld: links the test tree's programs (./test.sh), faster than GNU ld.
# xvfb, x11-utils: the virtual display the window tests and screenshots run on
# (tools/xvfb-session.sh); imagemagick: the screenshots (tools/screenshot-host.sh).
# openbox: a window manager on that display, under which the window tests see where the host's boxes
# are stacked and placed as a desktop's manager puts them.
# poppler-utils: pdftotext and pdftohtml, with which test_manual reads back the built manual's text
# and outline.
# clang-format: lays out the sources (tools/format.sh) and checks the layout in CI.
# ccache: a rebuild of an unchanged file is a copy (CMakeLists.txt).
# lhasa: the distribution's .lzh archive tool, whose decoder test_codecs reads the scene codec's
# streams back with.
test_packages=(clang libclang-rt-14-dev lld
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb x11-utils imagemagick openbox
  poppler-utils clang-format ccache lhasa)

with_tests=true
case "${1:-}" in
  --run) with_tests=false ;;
  "") ;;
  *)
    echo "usage: tools/install-deps.sh [--run]" >&2
    exit 2
    ;;
esac

# The packages of the list that are not installed yet, in missing. One question to the package
# database for all of them: a package it does not list as installed is missing.
missing_of() {
  local installed
  installed=$(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null | awk '/ install ok installed$/ {print $1}' || true)
  missing=()
  for p in "$@"; do
    grep -qxF "$p" <<<"$installed" || missing+=("$p")
  done
}
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
updated=false
install() {
  $updated || $SUDO apt-get update -qq
  updated=true
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "$@"
}

# The run's packages come without the packages they only recommend (a desktop, translations, manual
# pages, the system's services): on a fresh machine they are half the packages and the time. The
# tests' keep theirs. Each list is installed the same way whichever command comes first, so a
# machine on which ./run.sh ran before ./test.sh holds what one on which ./test.sh ran alone holds.
missing_of "${run_packages[@]}"
[ ${#missing[@]} -eq 0 ] || install --no-install-recommends "${missing[@]}"
if $with_tests; then
  missing_of "${test_packages[@]}"
  [ ${#missing[@]} -eq 0 ] || install "${missing[@]}"
fi

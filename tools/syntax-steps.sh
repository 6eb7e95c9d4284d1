# Sourced by the checks that compile sources for their syntax and meaning only, in a tree they
# configured and never build (tools/alone-check.sh, tools/gcc-tests-check.sh). Each function runs in
# the tree's folder.

# The compile commands on standard input turned into checks: each writes nothing, no object and no
# list of the headers it read.
syntax_only() {
  sed -E -e 's/ -MD -MT [^ ]+ -MF [^ ]+ / /' -e 's/ -o [^ ]+ / /' -e 's/$/ -fsyntax-only/'
}

# Runs the commands on standard input, one a line, as many at once as there are processors; fails if
# any fails, after all have run.
syntax_run() {
  tr '\n' '\0' | xargs -0 -r -P "$(nproc)" -n 1 sh -c 'eval "$1"' sh
}

# Makes what the checks in the file STEPS need first, each by its own command alone: the moc files
# of their targets, then the precompiled headers. ninja would first make the sources the build
# generates (the image table, the simulator's power-on image), whose generators need most of the
# system built and linked; the moc steps list those generated sources too, which in a tree that is
# never built stand empty.
#   syntax_prepare STEPS
syntax_prepare() {
  local steps="$1" tree_root
  tree_root="$(pwd)"
  ninja -t targets all | cut -d: -f1 | grep -E '^generated/.+\.(cpp|h)$' | sort -u | while read -r made; do
    [ -e "$made" ] || { mkdir -p "$(dirname "$made")" && echo "// Made by the build; not in this tree." >"$made"; }
  done
  grep -oE -- "-I$tree_root/[^ ]+_autogen/include" "$steps" | sort -u |
    sed -e "s|^-I$tree_root/||" -e 's|/include$|/timestamp|' | while read -r step; do ninja -t commands -s "$step"; done |
    syntax_run
  ninja -t targets all | cut -d: -f1 | grep -E '^[^/].*cmake_pch\.hxx\.(pch|gch)$' | sort -u |
    while read -r step; do ninja -t commands -s "$step"; done | syntax_run
}

#!/usr/bin/env bash
# A packager's plain configure: it must not need GoogleTest or Google Benchmark (both are hidden
# from it), must build the two programs and no test, and must take Debian's hardening flags.
# Usage: plain_configure_test.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "plain configure test: $*" >&2; exit 1; }

cmake -S "$source" -B "$work" -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "the configure failed without the test libraries"; }
targets=$(cmake --build "$work" --target help)
for target in dialtally dialtly; do
  grep -qx "\.\.\. $target" <<<"$targets" || fail "no target $target"
done
for target in core_tests ui_tests tick_bench; do
  if grep -qx "\.\.\. $target" <<<"$targets"; then fail "$target is built unasked"; fi
done
[[ ! -e $work/CTestTestfile.cmake ]] || fail "tests are registered unasked"

if command -v dpkg-buildflags >/dev/null; then
  compile=$(grep -m1 '"command"' "$work/compile_commands.json")
  for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
    grep -q -- "$flag" <<<"$compile" || fail "the programs are compiled without $flag"
  done
  link=$(cat "$work/ui/CMakeFiles/dialtally.dir/link.txt")
  for flag in -Wl,-z,relro -Wl,-z,now; do
    grep -q -- "$flag" <<<"$link" || fail "the meter is linked without $flag"
  done
fi
echo "plain configure test: the programs configure without the test libraries, hardened"

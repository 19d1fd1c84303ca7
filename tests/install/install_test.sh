#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs what was installed; with "package",
# builds the Debian package and checks it with lintian.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION [package]
set -euo pipefail
build=$1 source=$2 version=$3 mode=${4:-install}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

if [[ $mode == package ]]; then
  # A build directory of its own, so the package's install does not meet a parallel one.
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
  deb=$(ls "$work"/dialtally_"$version"_*.deb)
  dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "no Qt dependency computed"
  dpkg-deb -f "$deb" Depends | grep -q libsodium23 || fail "no dependency on the hashing library"
  contents=$(dpkg-deb -c "$deb")
  for f in ./usr/bin/dialtally ./usr/bin/dialtly ./usr/share/applications/org.dialtally.Dialtally.desktop \
           ./usr/share/metainfo/org.dialtally.Dialtally.metainfo.xml ./usr/share/man/man1/dialtly.1.gz; do
    grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
  done
  lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian found faults"
  echo "package test: $(basename "$deb") passes lintian"
  exit 0
fi

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/dialtally bin/dialtly \
         share/applications/org.dialtally.Dialtally.desktop \
         share/applications/org.dialtally.Dialtally.LogViewer.desktop \
         share/icons/hicolor/scalable/apps/org.dialtally.Dialtally.svg \
         share/metainfo/org.dialtally.Dialtally.metainfo.xml \
         share/man/man1/dialtally.1.gz share/man/man1/dialtly.1.gz \
         share/dialtally/ppp/analog-modem.chat share/dialtally/ppp/example-peer; do
  [[ -f $prefix/$f ]] || fail "$f was not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  [[ -f $prefix/share/icons/hicolor/${size}x${size}/apps/org.dialtally.Dialtally.png ]] ||
    fail "no ${size}x${size} icon"
done
desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop files"
appstreamcli validate --no-net "$prefix/share/metainfo/org.dialtally.Dialtally.metainfo.xml" ||
  fail "metainfo"
zcat "$prefix/share/man/man1/dialtally.1.gz" | grep -q "^\.TH DIALTALLY 1 .*$version" ||
  fail "the man page does not carry the version"

[[ $("$prefix/bin/dialtally" --version) == *"v$version" ]] || fail "dialtally --version"
[[ $("$prefix/bin/dialtly" --version) == *" $version" ]] || fail "dialtly --version"

# The installed viewer on a sample log: as a script runs it, without a display, and its window
# offscreen, which keeps running until it is ended.
home=$work/home
mkdir -p "$home"
printf '[Intl]\nsDate=.\nsShortDate=dd/MM/yy\n' >"$home/win.ini"
sample=$source/tests/log/data/sample.log
DIALTALLY_HOME=$home DISPLAY= "$prefix/bin/dialtly" --csv "$sample" >"$work/out.csv" 2>/dev/null
cmp "$work/out.csv" "$source/tests/log/data/sample.csv" || fail "dialtly --csv gave other rows"
status=0
DIALTALLY_HOME=$home QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/dialtly" "$sample" \
  2>"$work/viewer.err" || status=$?
[[ $status -eq 124 ]] || { cat "$work/viewer.err" >&2; fail "the viewer ended with $status"; }
echo "install test: installed into a temporary prefix and ran both programs"

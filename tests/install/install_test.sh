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
  depends=$(dpkg-deb -f "$deb" Depends) recommends=$(dpkg-deb -f "$deb" Recommends)
  grep -q libqt6widgets6 <<<"$depends" || fail "no Qt dependency computed: $depends"
  grep -q libsodium23 <<<"$depends" || fail "no dependency on the hashing library: $depends"
  # Opened at the first sound, or loaded by Qt (its Wayland platform), so only the package's own
  # word brings them in.
  for package in libcanberra0 ppp xdg-utils qt6-wayland; do
    grep -Eq "(^|, )$package(,|$)" <<<"$recommends" || fail "$package is not recommended: $recommends"
  done
  if grep -q canberra <<<"$depends"; then fail "the sound library is a dependency: $depends"; fi
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/dialtally/copyright >"$work/copyright"
  grep -qx 'License: GPL-3+' "$work/copyright" || fail "the copyright file grants no GPL-3+"
  grep -q '/usr/share/common-licenses/GPL-3' "$work/copyright" ||
    fail "the copyright file does not point at the licence's text"
  contents=$(dpkg-deb -c "$deb")
  for f in ./usr/bin/dialtally ./usr/bin/dialtly ./usr/share/applications/org.dialtally.Dialtally.desktop \
           ./usr/share/metainfo/org.dialtally.Dialtally.metainfo.xml \
           ./usr/share/metainfo/org.dialtally.Dialtally.LogViewer.metainfo.xml \
           ./usr/share/man/man1/dialtly.1.gz; do
    grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
  done
  # Pedantic and clean: not one tag, of any severity up to the pedantic ones. (Its standard
  # error may say that it runs as root.)
  lintian --pedantic --tag-display-limit 0 "$deb" >"$work/lintian.out" ||
    { cat "$work/lintian.out" >&2; fail "lintian failed"; }
  [[ ! -s $work/lintian.out ]] || { cat "$work/lintian.out" >&2; fail "lintian found faults"; }
  # A build made as a package is made has no informational tag either, the missing hardening
  # among them. (A build under the sanitizers or without optimisation is not hardened, see
  # resources/hardening.cmake, and the sanitizers' runtime brings notes of its own.)
  if [[ ${DIALTALLY_EXPECT_HARDENED:-OFF} == ON ]]; then
    lintian --display-info --tag-display-limit 0 "$deb" >"$work/lintian-info.out" ||
      { cat "$work/lintian-info.out" >&2; fail "lintian failed"; }
    if grep hardening- "$work/lintian-info.out" >&2; then fail "the programs are not hardened"; fi
    [[ ! -s $work/lintian-info.out ]] || { cat "$work/lintian-info.out" >&2; fail "lintian has notes"; }
  fi
  echo "package test: $(basename "$deb") passes lintian --pedantic"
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
# Pedantic, and clean but for the capitals of the ids, which are the desktop files' names.
metainfo=("$prefix"/share/metainfo/org.dialtally.Dialtally{,.LogViewer}.metainfo.xml)
appstreamcli validate --pedantic --no-net "${metainfo[@]}" >"$work/appstream.out" 2>&1 ||
  { cat "$work/appstream.out" >&2; fail "metainfo"; }
if grep -E '^ +[EWIP]: ' "$work/appstream.out" | grep -vq 'cid-contains-uppercase-letter'; then
  cat "$work/appstream.out" >&2
  fail "metainfo not clean"
fi
for file in "${metainfo[@]}"; do
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$file" ||
    fail "$(basename "$file") names no GPL-3.0-or-later"
done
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
# On a display, each menu entry names the window class its program really sets, which is how a
# desktop ties the program's windows to its entry.
window_class() {  # PROGRAM [ARGUMENT...]: the class of WM_CLASS on PROGRAM's first window
  local pid window
  env -u QT_QPA_PLATFORM DIALTALLY_HOME="$home" XDG_RUNTIME_DIR="$home" \
    XDG_DATA_HOME="$home/data" "$@" >/dev/null 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
  [[ -n $window ]] && xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p'
  kill "$pid" && wait "$pid" || true
}
if [[ -n ${DISPLAY:-} ]]; then
  for entry in org.dialtally.Dialtally:dialtally org.dialtally.Dialtally.LogViewer:dialtly; do
    desktop=$prefix/share/applications/${entry%%:*}.desktop program=${entry##*:}
    declared=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    arguments=()
    [[ $program == dialtly ]] && arguments=("$sample")
    real=$(window_class "$prefix/bin/$program" "${arguments[@]}")
    [[ -n $declared && $declared == "$real" ]] ||
      fail "$(basename "$desktop") says StartupWMClass '$declared', $program's window is '$real'"
  done
fi
echo "install test: installed into a temporary prefix and ran both programs"

#!/usr/bin/env bash
# The installed files and the Debian package: `cmake --install` puts the
# program, the menu and screen-saver entries, the icons, the AppStream data,
# xscreensaver's description and the manual where a desktop looks for them;
# the validators accept them; the .deb holds the same files, depends on the
# run-time libraries only and passes lintian. Arguments: build directory, source directory.
set -euo pipefail
BUILD=$(cd "${1:?usage: $0 BUILD_DIR SOURCE_DIR}" && pwd)
SOURCE=$(cd "${2:?usage: $0 BUILD_DIR SOURCE_DIR}" && pwd)
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The music decoder module goes to the configured library folder.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$BUILD/CMakeCache.txt")
module="usr/${libdir:-lib}/vornarium/modules/vornarium-ffmpeg.so"
expected="usr/bin/vornarium
$module
usr/share/applications/screensavers/vornarium.desktop
usr/share/applications/vornarium-saver-settings.desktop
usr/share/applications/vornarium.desktop
usr/share/doc/vornarium/changelog.gz
usr/share/doc/vornarium/copyright
usr/share/icons/hicolor/128x128/apps/vornarium.png
usr/share/icons/hicolor/16x16/apps/vornarium.png
usr/share/icons/hicolor/24x24/apps/vornarium.png
usr/share/icons/hicolor/256x256/apps/vornarium.png
usr/share/icons/hicolor/32x32/apps/vornarium.png
usr/share/icons/hicolor/48x48/apps/vornarium.png
usr/share/icons/hicolor/64x64/apps/vornarium.png
usr/share/icons/hicolor/scalable/apps/vornarium.svg
usr/share/man/man6/vornarium.6.gz
usr/share/metainfo/org.vornarium.Vornarium.metainfo.xml
usr/share/xscreensaver/config/vornarium.xml"
# The catalogues of the program's texts, one per language.
for language in de es fr it ja pt_BR ru zh_CN; do
    expected+=$'\n'"usr/share/vornarium/translations/vornarium_$language.qm"
done

# The install tree.
root="$SCRATCH/root"
cmake --install "$BUILD" --prefix "$root/usr" >/dev/null
actual=$(cd "$root" && find . -type f | sed 's#^\./##' | LC_ALL=C sort)
expected=$(LC_ALL=C sort <<<"$expected")
[ "$actual" = "$expected" ] || fail "installed files differ: $(diff <(echo "$expected") <(echo "$actual"))"
"$root/usr/bin/vornarium" --version | grep -q '^vornarium ' || fail "the installed program does not answer --version"
# and finds its catalogues where they are installed.
german=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$root/usr/bin/vornarium" --bogus 2>&1 || true)
grep -q "unbekannte Option '--bogus'" <<<"$german" || fail "the installed program speaks no German: $german"
# The installed program finds the module through the first folder of its run
# path, and loads no FFmpeg library before that.
runpath=$(readelf -d "$root/usr/bin/vornarium" | sed -n 's/.*(RUNPATH).*\[\([^]:]*\).*/\1/p')
[ -f "${runpath/\$ORIGIN/$root/usr/bin}/vornarium-ffmpeg.so" ] ||
    fail "the installed program's run path ($runpath) does not lead to $module"
! ldd "$root/usr/bin/vornarium" | grep -q libavformat || fail "the installed program loads FFmpeg at start"
for size in 16 24 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x$size/apps/vornarium.png")" = "${size}x$size" ] ||
        fail "the ${size}px icon has another size"
done

# The menu entries and the AppStream metadata name the program and say what
# it is in every language of its catalogues.
for language in de es fr it ja pt_BR ru zh_CN; do
    for entry in applications/vornarium.desktop applications/vornarium-saver-settings.desktop \
        applications/screensavers/vornarium.desktop; do
        for key in Name Comment; do
            grep -q "^$key\[$language\]=." "$root/usr/share/$entry" || fail "$entry has no $key[$language]"
        done
    done
    for element in name summary; do
        grep -q "<$element xml:lang=\"$language\">" "$root/usr/share/metainfo/org.vornarium.Vornarium.metainfo.xml" ||
            fail "the metainfo has no $element in $language"
    done
done

# The validators, where installed (scripts/test.sh installs them).
if command -v desktop-file-validate >/dev/null; then
    for entry in applications/vornarium.desktop applications/vornarium-saver-settings.desktop \
        applications/screensavers/vornarium.desktop; do
        desktop-file-validate "$root/usr/share/$entry" >"$SCRATCH/validate" 2>&1 ||
            fail "$entry: $(cat "$SCRATCH/validate")"
    done
else
    echo "SKIP: desktop-file-validate is not installed"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.vornarium.Vornarium.metainfo.xml" \
        >"$SCRATCH/validate" 2>&1 || fail "metainfo: $(cat "$SCRATCH/validate")"
else
    echo "SKIP: appstreamcli is not installed"
fi
xmllint --noout "$root/usr/share/xscreensaver/config/vornarium.xml" 2>/dev/null ||
    ! command -v xmllint >/dev/null || fail "xscreensaver description is not well-formed"
# xscreensaver's settings dialog offers the frame-rate box and the speed
# slider, and the program accepts every command line they can make.
description="$root/usr/share/xscreensaver/config/vornarium.xml"
grep -q '<boolean id="showfps" _label="Show frame rate" arg-set="--fps"/>' "$description" ||
    fail "the xscreensaver description has no frame-rate box"
slider=$(tr '\n' ' ' <"$description" | grep -o '<number id="delay"[^>]*>') || fail "no speed slider"
for bound in low high default; do
    value=$(sed -n "s/.* $bound=\"\([0-9]*\)\".*/\1/p" <<<"$slider")
    [ -n "$value" ] || fail "the speed slider has no $bound value"
    "$root/usr/bin/vornarium" --delay "$value" --fps --version >/dev/null ||
        fail "the program refuses the slider's $bound: --delay $value"
done
grep -q 'arg="--delay %"' <<<"$slider" || fail "the speed slider does not set --delay"
grep -q '<command arg="--root"/>' "$description" || fail "the xscreensaver description has no --root command"
# The manual formats without a groff warning and names every option.
if command -v man >/dev/null; then
    manual=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/vornarium.6.gz" 2>"$SCRATCH/man.err")
    [ ! -s "$SCRATCH/man.err" ] || fail "manual: $(cat "$SCRATCH/man.err")"
    for word in --root --window-id --fps --delay --help --version XSCREENSAVER_WINDOW VornaSet.ini Escape F1; do
        grep -q -- "$word" <<<"$manual" || fail "the manual does not mention $word"
    done
fi

# The Debian package.
if ! command -v dpkg-shlibdeps >/dev/null; then
    echo "SKIP: dpkg-dev is not installed, no package made"
    exit 0
fi
(cd "$SCRATCH" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$SCRATCH/package" >"$SCRATCH/cpack.log" 2>&1) ||
    fail "cpack: $(cat "$SCRATCH/cpack.log")"
deb=$(ls "$SCRATCH"/package/vornarium_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = vornarium ] || fail "package name"
contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's#^\./##' | LC_ALL=C sort)
[ "$contents" = "$expected" ] || fail "package contents differ: $(diff <(echo "$expected") <(echo "$contents"))"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libsdl2-mixer libftgl2 libsoil1 libglu1-mesa libx11-6 libavformat libavcodec \
    libswresample fonts-dejavu-core fonts-liberation2; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
for tool in gtest gmock xvfb xdotool imagemagick pulseaudio sox osmesa clang; do
    ! grep -qi "$tool" <<<"$depends" || fail "Depends names the test tool $tool: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"
# Debian's own checks: no error and no warning (notes and hints are
# allowed). Without lintian the package is not judged.
if command -v lintian >/dev/null; then
    # (lintian warns on stderr when run as root, as CI does; that is not a finding.)
    lintian --display-info --fail-on error,warning "$deb" >"$SCRATCH/lintian" 2>"$SCRATCH/lintian.err" ||
        fail "lintian: $(cat "$SCRATCH/lintian" "$SCRATCH/lintian.err")"
    # The hardening Debian's archive asks for: all symbols bound at start-up
    # (-z now) and the checked string and memory calls (_FORTIFY_SOURCE).
    if grep -E 'hardening-no-(bindnow|fortify-functions|relro)' "$SCRATCH/lintian"; then
        fail "the package lacks hardening: $(grep hardening- "$SCRATCH/lintian")"
    fi
    echo "lintian: $(wc -l <"$SCRATCH/lintian") findings, none an error or a warning"
    cat "$SCRATCH/lintian"
else
    echo "SKIP: lintian is not installed"
fi
echo "install_tree: ok"

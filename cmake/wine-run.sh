#!/bin/sh
# Runs a 64-bit Windows program under Wine, quietly, in the prefix of this test run.
# The caller may set WINEPREFIX; otherwise one private prefix per user and build is used.
: "${WINEPREFIX:=${TMPDIR:-/tmp}/pelldrake-wine-$(id -u)}"
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine picks the ANSI code page from the locale: Windows-1252, as the launcher's texts are, for
# C as for English. The locale's UTF-8 is how Wine names files beyond ASCII on the host; without
# it a name with an umlaut cannot be made at all. C.UTF-8 comes with every Debian system, where
# en_US.UTF-8 exists only if it was generated.
export LC_ALL=C.UTF-8
# Windows sets its dialogs in Tahoma (MS Shell Dlg). Wine has its own Tahoma (fonts-wine) but
# looks for it in the prefix only; without it, it lays dialogs out in a substitute of other
# metrics, unlike Windows. Copied in once the prefix exists, whole, as tests run side by side.
tahoma=/usr/share/wine/fonts/tahoma.ttf
fonts=$WINEPREFIX/drive_c/windows/Fonts
if [ -f "$tahoma" ] && [ -d "$fonts" ] && [ ! -f "$fonts/tahoma.ttf" ]; then
    cp "$tahoma" "$fonts/tahoma.ttf.$$" && mv "$fonts/tahoma.ttf.$$" "$fonts/tahoma.ttf"
fi
exec wine "$@"

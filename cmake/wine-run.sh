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
exec wine "$@"

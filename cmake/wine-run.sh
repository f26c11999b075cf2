#!/bin/sh
# Runs a 64-bit Windows program under Wine, quietly, in the prefix of this test run.
# The caller may set WINEPREFIX; otherwise one private prefix per user and build is used.
: "${WINEPREFIX:=${TMPDIR:-/tmp}/pelldrake-wine-$(id -u)}"
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine picks the ANSI code page from the locale; the launcher's texts are Windows-1252.
export LC_ALL=en_US.UTF-8
exec wine "$@"

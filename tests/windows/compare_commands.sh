#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# velmorant-cli's other commands, Windows build against Linux build.
#   compare_commands.sh WINE WINDOWS_CLI LINUX_PROGRAM WORK
# Runs windows, calendar, track, lookup and locator with the same command lines in a folder with
# the shipped data files, by WINDOWS_CLI under WINE and by LINUX_PROGRAM, and compares their
# output (standard output, then what it told on standard error) and exit status byte for byte.
# Exits 1 when one differs.
set -euf  # no globbing: the command lines hold patterns such as 9*
absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac }
wine=$1
windows_cli=$(absolute "$2")
linux_program=$(absolute "$3")
work=$(absolute "$4")
data=$(cd "$(dirname "$0")/../../data" && pwd)

rm -rf "$work"
mkdir -p "$work"
for file in VELMORANT.DAT QVSKYTEMP.DAT CALL3.TXT; do
    cp "$data/$file" "$work/"
done

failed=""
compared=0
# One command line a line; the runs are made in WORK.
while IFS= read -r line; do
    compared=$((compared + 1))
    # shellcheck disable=SC2086
    windows_status=0 && (cd "$work" && $wine "$windows_cli" $line >"$compared.windows" 2>&1) ||
        windows_status=$?
    # shellcheck disable=SC2086
    linux_status=0 && (cd "$work" && "$linux_program" $line >"$compared.linux" 2>&1) || linux_status=$?
    if [ "$windows_status" -ne "$linux_status" ] ||
        ! cmp "$work/$compared.linux" "$work/$compared.windows"; then
        echo "compare_commands: $line: Windows (status $windows_status) and Linux" \
            "(status $linux_status) differ" >&2
        failed="$failed $compared"
    else
        echo "compare_commands: $line: identical, $(wc -c <"$work/$compared.linux") bytes"
    fi
done <<'LINES'
windows --start 2026-12-14 --days 2 --dx 9* --format csv
windows --start 2026-12-14 --days 1 --format json
calendar --start 2026-12-01 --days 31
calendar --start 2026-12-01 --days 7 --format json
track --at 2026-12-14T18:30:00Z
track --at 2026-12-14T18:30:00Z --format json --set cboBand=10368
lookup 4X1QZ
lookup 9A --browse next
locator JN58td
locator 48 8 45 N 11 37 30 E
LINES
if [ -n "$failed" ]; then
    echo "compare_commands: failed:$failed" >&2
    exit 1
fi

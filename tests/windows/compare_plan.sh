#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's planning report against the independent reports and the Linux build's.
#   compare_plan.sh WINE WINDOWS_CLI LINUX_PROGRAM WORK
# Runs `plan` of WINDOWS_CLI (velmorant-cli.exe) under WINE for every scenario of tests/data/plan
# that writes a report, in a folder whose name is not ASCII (so that UTF-8 file names are tested
# on the way through Windows' UTF-16 calls), and compares VELMORANT.TXT byte for byte with the
# scenario's expected.txt. Three scenarios are also run by LINUX_PROGRAM (velmorant or
# velmorant-cli built for Linux) and the two reports compared byte for byte.
# Exits 1 when a report differs or a run fails.
set -eu
# The runs are made from WORK: relative names are taken from here first.
absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac }
wine=$1
windows_cli=$(absolute "$2")
linux_program=$(absolute "$3")
work=$(absolute "$4")
scenarios=$(cd "$(dirname "$0")/../data/plan" && pwd)
data=$(cd "$(dirname "$0")/../../data" && pwd)
# A UTF-8 locale, so that Wine hands the folder's name to the program as the characters it is.
export LC_ALL=C.UTF-8
folder="Ærøskøbing ☾"
both="moon-both-paging-8 sun-home cygnus-a-home-paging-10-gaps"

# Prepares the scenario's folder: its own VELMORANT.DAT and QVSKYTEMP.DAT, else the shipped ones.
prepare() {
    rm -rf "$2"
    mkdir -p "$2"
    for file in VELMORANT.DAT QVSKYTEMP.DAT; do
        if [ -f "$1/$file" ]; then cp "$1/$file" "$2/"; else cp "$data/$file" "$2/"; fi
    done
}

# Runs PROGRAM plan with the scenario's arguments (one a line), --dir FOLDER and EXTRA (plain
# words), in WORK.
run_plan() {
    program=$1 scenario=$2 dir=$3 extra=${4:-}
    set --
    while IFS= read -r line || [ -n "$line" ]; do
        line=$(printf '%s' "$line" | tr -d '\r')
        [ -n "$line" ] && set -- "$@" "$line"
    done <"$scenario/args"
    # shellcheck disable=SC2086
    (cd "$work" && $program plan "$@" --dir "$dir" $extra 2>"$dir.stderr")
}

rm -rf "$work"
mkdir -p "$work"
compared=0
failed=""
for scenario in "$scenarios"/*/; do
    scenario=${scenario%/}
    name=$(basename "$scenario")
    if [ ! -f "$scenario/expected.txt" ] || ! grep -qx 'exit=0' "$scenario/expect"; then
        continue  # a refused run writes no report
    fi
    prepare "$scenario" "$work/$folder/$name"
    if ! run_plan "$wine $windows_cli" "$scenario" "$folder/$name" ||
        ! cmp -s "$scenario/expected.txt" "$work/$folder/$name/VELMORANT.TXT"; then
        echo "compare_plan: $name: the Windows report differs from expected.txt" >&2
        cat "$work/$folder/$name.stderr" >&2 || true
        failed="$failed $name"
        continue
    fi
    compared=$((compared + 1))
    case " $both " in *" $name "*)
        # The report on standard output too: Windows' C library must not turn its LF into CR LF.
        if ! run_plan "$wine $windows_cli" "$scenario" "$folder/$name" "--output -" \
            >"$work/$name.stdout" || ! cmp "$scenario/expected.txt" "$work/$name.stdout"; then
            echo "compare_plan: $name: the Windows report on standard output differs" >&2
            failed="$failed $name"
        fi
        prepare "$scenario" "$work/linux/$name"
        if ! run_plan "$linux_program" "$scenario" "linux/$name" ||
            ! cmp "$work/linux/$name/VELMORANT.TXT" "$work/$folder/$name/VELMORANT.TXT"; then
            echo "compare_plan: $name: the Windows and Linux reports differ" >&2
            failed="$failed $name"
        else
            echo "compare_plan: $name: Windows and Linux reports identical," \
                "$(wc -c <"$work/linux/$name/VELMORANT.TXT") bytes"
        fi
        ;;
    esac
done
echo "compare_plan: $compared Windows reports identical to the expected ones"
if [ -n "$failed" ] || [ "$compared" -eq 0 ]; then
    echo "compare_plan: failed:$failed" >&2
    exit 1
fi

#!/usr/bin/env bash
# The command line: help and version print and end with 0, a wrong option
# or window id says so in one line and ends with 2, and with no display the
# program says so in one line and ends with 1. None of them opens a window,
# and each answers at once, long before any start-up work could run.
source "$(dirname "$0")/common.bash"

# Runs the program with the arguments after $1 (an environment prefix for
# env, or "-"); leaves the exit code in CODE, the outputs in OUT and ERR and
# the time taken in MS.
run() {
    local environment=$1
    shift
    local started
    started=$(date +%s%N)
    CODE=0
    if [ "$environment" = - ]; then
        timeout 20 "$PROGRAM" "$@" >"$SCRATCH/out" 2>"$SCRATCH/err" || CODE=$?
    else
        timeout 20 env $environment "$PROGRAM" "$@" >"$SCRATCH/out" 2>"$SCRATCH/err" || CODE=$?
    fi
    MS=$((($(date +%s%N) - started) / 1000000))
    OUT=$(cat "$SCRATCH/out")
    ERR=$(cat "$SCRATCH/err")
}

# environment | arguments | exit code | stream | pattern of its whole text
cases=(
    "-|--help|0|out|^Usage: vornarium .*--window-id ID"
    "-|-h|0|out|^Usage: vornarium "
    "-|--version|0|out|^vornarium [0-9]+\.[0-9]+\.[0-9]+$"
    "-|--fullscreen|2|err|^vornarium: unknown option '--fullscreen' \(try --help\)$"
    "-|-window|2|err|^vornarium: unknown option '-window' \(try --help\)$"
    "-|tank|2|err|^vornarium: unexpected argument 'tank' \(try --help\)$"
    "-|--window-id|2|err|^vornarium: option '--window-id' needs a window id \(try --help\)$"
    "-|--window-id 12abc|2|err|^vornarium: '12abc' is not a window id \(try --help\)$"
    "-|--window-id=0|2|err|^vornarium: '0' is not a window id \(try --help\)$"
    "XSCREENSAVER_WINDOW=none|--root|2|err|^vornarium: XSCREENSAVER_WINDOW 'none' is not a window id"
    "-|--delay 1000001|2|err|^vornarium: '1000001' is not a delay in microseconds \(0 to 1000000\) \(try --help\)$"
    "-|-delay -5 -root|2|err|^vornarium: '-5' is not a delay in microseconds \(0 to 1000000\) \(try --help\)$"
    "-|--fps --delay|2|err|^vornarium: option '--delay' needs a delay in microseconds \(try --help\)$"
    "-|--window-id 0x7ffffff0|1|err|^vornarium: there is no window 0x7ffffff0 on display "
    "-u DISPLAY|-|1|err|^vornarium: cannot open display \(DISPLAY is not set\)$"
    "DISPLAY=:9999|-|1|err|^vornarium: cannot open display :9999$"
    "DISPLAY=:9999|--root|1|err|^vornarium: cannot open display :9999$"
    "DISPLAY=:9999|--saver-settings|1|err|^vornarium: cannot open display :9999$"
)
for case in "${cases[@]}"; do
    IFS='|' read -r environment arguments code stream pattern <<<"$case"
    if [ "$arguments" = - ]; then arguments=; fi
    # shellcheck disable=SC2086 # the arguments are split on purpose
    run "$environment" $arguments
    text=$OUT
    other=$ERR
    if [ "$stream" = err ]; then text=$ERR other=$OUT; fi
    what="'$environment' '$arguments'"
    [ "$CODE" = "$code" ] || fail "$what: exit code $CODE, wanted $code (out: $OUT; err: $ERR)"
    [ -z "$other" ] || fail "$what: unexpected output on the other stream: $other"
    if [ "$stream" = err ]; then
        [ "$(printf '%s\n' "$text" | wc -l)" = 1 ] || fail "$what: more than one line: $text"
    fi
    printf '%s\n' "$text" | tr '\n' ' ' | sed 's/ $//' | grep -Eq "$pattern" || fail "$what: output '$text'"
    ((MS < 5000)) || fail "$what took $MS ms"
done

[ -z "$(top_level_windows VornaFishScr)" ] || fail "a window was opened"
[ ! -e "$LOCKS" ] || [ -z "$(ls -A "$LOCKS")" ] || fail "locks were taken: $(ls "$LOCKS")"
echo "command_line: ok"

#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1600x1000) with a small window manager, then stops both.
set -uo pipefail
fd_file=$(mktemp)
Xvfb -displayfd 4 -screen 0 1600x1000x24 -nolisten tcp 4>"$fd_file" > /dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
done
display=$(head -n1 "$fd_file")
rm -f "$fd_file"
if [ -z "$display" ]; then
    echo "Xvfb did not start" >&2
    kill "$xvfb" 2> /dev/null
    exit 1
fi
export DISPLAY=":$display"
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2> /dev/null
    kill "$xvfb" 2> /dev/null
}
trap cleanup EXIT
trap 'exit 130' INT TERM
if command -v openbox > /dev/null; then
    openbox --sm-disable > /dev/null 2>&1 &
    wm=$!
    sleep 0.5
fi
"$@"
exit $?

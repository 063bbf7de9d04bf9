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
wm_config=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2> /dev/null
    kill "$xvfb" 2> /dev/null
    [ -n "$wm_config" ] && rm -f "$wm_config"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
if command -v openbox > /dev/null; then
    # One desktop and no menus on the root window, so that a wheel or a click on the desktop neither moves
    # to another desktop (where keys reach no window) nor opens the window manager's menu.
    if [ -r /etc/xdg/openbox/rc.xml ]; then
        wm_config=$(mktemp --suffix=.xml)
        sed -e '/<desktops>/,/<\/desktops>/ s|<number>[0-9]*</number>|<number>1</number>|' \
            -e '/<context name="Root">/,/<\/context>/d' /etc/xdg/openbox/rc.xml > "$wm_config"
        export VELTRA_OPENBOX_CONFIG="$wm_config"
    fi
    openbox --sm-disable ${wm_config:+--config-file "$wm_config"} > /dev/null 2>&1 &
    wm=$!
    sleep 0.5
fi
"$@"
exit $?

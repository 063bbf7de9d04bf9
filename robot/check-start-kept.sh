#!/usr/bin/env bash
# A robot run whose work folder loses the start document's description while it runs (the program's file
# dialogs list that folder, and a Delete there removes files) still checks its undo against the start.
# check-start-kept.sh WORK ROBOT-COMMAND...: the robot command's --work is WORK.
set -uo pipefail
work=$1
shift
rm -rf "$work" "$work.deleted"
# Once the robot has described the start and the program is up, the description goes.
(
    for _ in $(seq 1 600); do
        if [ -f "$work/start.txt" ] && [ -f "$work/program/robot.vlt" ]; then
            sleep 5
            rm -f "$work/start.txt" && touch "$work.deleted"
            exit 0
        fi
        sleep 0.2
    done
) &
deleter=$!
"$@" > "$work.out" 2>&1
status=$?
wait "$deleter"
cat "$work.out"
[ -f "$work.deleted" ] || { echo "check-start-kept: the description was not deleted during the run"; exit 1; }
grep -q "undo check after [0-9]* undos: fine" "$work.out" || { echo "check-start-kept: no undo check was fine"; exit 1; }
exit "$status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A row of the sheet and the start of the next with keys alone, as a blind pupil works it with
# the Orca screen reader: what Orca says at each step is written to a file by a speech-dispatcher
# output module of the test's own (no sound), and checked. Then Print, to a private CUPS server,
# and New. Orca is started before Pickwell, as a blind pupil's desktop starts it (first); or
# after Pickwell shows, on a desktop whose accessibility switch was off then: by the desktop,
# which turns its screen-reader setting on (after-setting), or by hand, so that only Orca's own
# registration on the accessibility bus tells (after-registration); or it is restarted mid-sheet
# (restarted). Each time Orca hears the next step, and Pickwell's own voice, on the same speech
# service, gives way to it.
# Usage: orcaHears.sh PICKWELL [first|after-setting|after-registration|restarted]
#   (under xvfb-run, dbus-run-session and withAccessibilityBus.sh)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
order=${2:-first}
export PATH=$PATH:/usr/sbin:/sbin
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    # The speech server that Orca started for the test, by the pid it wrote into the test's own
    # runtime folder (where Orca runs apart, it ends with Orca's namespace anyway).
    local speech=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [ -s "$speech" ] && kill "$(cat "$speech")" 2>/dev/null
    "$here/../cups/cupsFixture.sh" stop "$work/cups" >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

# Orca and speech-dispatcher read their settings from the test's own folders; speech goes into
# said.txt, one utterance a line.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
said=$work/said.txt
: >"$said"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
LanguageDefaultModule "en" "record"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/record.conf" <<CONF
GenericExecuteSynth "echo \'\$DATA\' >> \'$said\'"
AddVoice "en" "MALE1" "x"
CONF

# A printer for Print.
"$here/../cups/cupsFixture.sh" start "$work/cups" || exit 1
"$here/../cups/cupsFixture.sh" queue "$work/cups" classroom || exit 1
export CUPS_SERVER=$work/cups/cups.sock
lpadmin -h "$CUPS_SERVER" -d classroom

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Orca ends every other Orca of the same user when asked to replace one, and refuses to start
# beside one otherwise: a blind developer's own screen reader, or another user's, must neither be
# ended nor stand in the way. In a PID namespace of its own Orca sees no Orca but itself, and
# everything it starts there (the speech server too) ends with it. A stand-in that looks like a
# running Orca shows that the test leaves it be.
standIn=$work/bin/orca
mkdir -p "$work/bin"
cp "$(command -v sleep)" "$standIn"
"$standIn" 600 &
standInPid=$!
pids+=($standInPid)
apart=(unshare --user --map-current-user --pid --fork --kill-child --mount-proc)
if ! "${apart[@]}" true 2>/dev/null; then
    echo "SKIP no PID namespace can keep the test's Orca apart from another Orca of this user"
    # CTest's SKIP_RETURN_CODE: reported skipped, not passed.
    exit 77
fi
# Orca, in its namespace; it says so once it listens.
orca=""
start_orca() {
    : >"$said"
    "${apart[@]}" orca >>"$work/orca.log" 2>&1 &
    orca=$!
    pids+=($orca)
    for _ in $(seq 200); do grep -q "Screen reader on" "$said" && break; sleep 0.1; done
    if ! grep -q "Screen reader on" "$said"; then
        echo "FAIL Orca did not start"
        cat "$work/orca.log"
        exit 1
    fi
}
status() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$1" \
        "variant:boolean:$2" >/dev/null
}
start_pickwell() {
    env -u QT_QPA_PLATFORM -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON "$program" >"$work/pickwell.log" 2>&1 &
    pickwell=$!
    pids+=($pickwell)
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pickwell$' | head -n 1)
}
focus_pickwell() {
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
}
if [ "$order" = first ] || [ "$order" = restarted ]; then
    start_orca
    start_pickwell
else
    # The desktop's switch is off as Pickwell starts: nothing asks it to join the bus.
    status IsEnabled false
    status ScreenReaderEnabled false
    start_pickwell
    sleep 2
    # A desktop that starts the screen reader turns its setting on first; by hand, Orca keeps
    # its settings to itself (here, in memory) and the setting stays off.
    [ "$order" = after-setting ] && status ScreenReaderEnabled true
    start_orca
fi
focus_pickwell

failures=0
heard=""
# Waits until Orca has said something that matches, or gives up after a while; what it said is
# kept in $heard, and taken out of the file.
hears() {
    local pattern=$1 what=$2
    for _ in $(seq 60); do
        if grep -Eq -- "$pattern" "$said"; then
            heard=$(cat "$said")
            : >"$said"
            echo "ok   $what: $(tr '\n' ' ' <<<"$heard")"
            return 0
        fi
        sleep 0.1
    done
    heard=$(cat "$said")
    : >"$said"
    echo "FAIL $what: expected /$pattern/, heard: $(tr '\n' ' ' <<<"$heard")"
    failures=$((failures + 1))
    return 1
}
# Nothing but the key's own echo.
hears_nothing() {
    local what=$1
    sleep 2
    heard=$(sed 's/[[:space:]]*$//' "$said" | grep -v -x -i -e 'space' -e 'return')
    : >"$said"
    if [ -z "$heard" ]; then
        echo "ok   $what: nothing"
    else
        echo "FAIL $what: heard $(tr '\n' ' ' <<<"$heard")"
        failures=$((failures + 1))
    fi
}
# What was heard last holds this too.
also() {
    if ! grep -Eq -- "$1" <<<"$heard"; then
        echo "FAIL $2: expected /$1/ with it"
        failures=$((failures + 1))
    fi
}
key() { xdotool key --clearmodifiers "$@"; }
# What was heard last says the first before the second.
in_order() {
    local first second
    first=$(grep -Eob -- "$1" <<<"$heard" | head -n 1 | cut -d: -f1)
    second=$(grep -Eob -- "$2" <<<"$heard" | tail -n 1 | cut -d: -f1)
    if [ -z "$first" ] || [ -z "$second" ] || [ "$first" -ge "$second" ]; then
        echo "FAIL $3: expected /$1/ before /$2/"
        failures=$((failures + 1))
    fi
}
# What was heard last does not hold this.
not_also() {
    if grep -Eq -- "$1" <<<"$heard"; then
        echo "FAIL $2: /$1/ heard"
        failures=$((failures + 1))
    fi
}

# Pickwell's own voice says a word bare, on a line of its own: never while Orca runs.
no_own_voice() {
    if grep -qx -- "$1" <<<"$heard"; then
        echo "FAIL $2: Pickwell's own voice spoke over Orca (\"$1\" alone)"
        failures=$((failures + 1))
    fi
}

if [ "$order" = first ] || [ "$order" = restarted ]; then
    hears "Name" "the window opens on the name box"
fi
key Tab
hears "for row 1\." "Tab: the first source picture, for the first row"
also "pyramid image" "the picture's name and role"
key space
hears "for row 1: (big|small) (red|green|yellow|blue) pyramid" \
    "Space: the picture chosen, with its colour and size, and the Shapes group open"
also "Shapes panel" "the group now open"
also "pyramid push button" "the focused word, as something to press"
size=$(grep -Eo "for row 1: (big|small)" <<<"$heard" | head -n 1 | awk '{ print $4 }')
colour=$(grep -Eo "for row 1: [a-z]+ (red|green|yellow|blue)" <<<"$heard" | head -n 1 | awk '{ print $5 }')

if [ "$order" = restarted ]; then
    # Orca ends and starts again, mid-row.
    kill "$orca"
    for _ in $(seq 50); do kill -0 "$orca" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$orca" 2>/dev/null
    sleep 1
    start_orca
    focus_pickwell
    # The new Orca says where the focus stands, what it is for too.
    hears "pyramid push button" "Orca started again: the focused word"
fi

# A wrong word first: nothing is said, as nothing changes.
key Down
hears "sphere push button" "Down: the next word"
no_own_voice sphere "Down: the next word"
not_also "for row" "Down: what the group is for, said again at each word"
key space
hears_nothing "a wrong word"
key Up
hears "pyramid push button" "Up: back to the first word"
key space
# The group is told before its word: what is waited for is the word, the last of the two.
hears "red push button" "the right shape word: on to the Colours, at the first colour word"
also "Colours panel" "the Colours group"
case $colour in
green) key Down ;;
yellow) key Down Down ;;
blue) key Up ;;
esac
[ "$colour" != red ] && hears "$colour push button" "to the word $colour"
key space
hears "Sizes panel" "the right colour word: on to the Sizes"
[ "$size" = small ] && { key Down; hears "small push button" "to the word small"; }
key space
hears "for row 2\." "the row done: the next row's picture waits"
also "Pictures panel" "the Pictures group open again"
in_order "row 1: $size $colour pyramid" "Pictures panel" "the row read back once, before the next row's prompt"

# The other five rows, each with the pyramid, to the end of the sheet.
for row in 2 3 4 5 6; do
    key space
    hears "for row $row: (big|small) (red|green|yellow|blue) pyramid" "row $row: the picture chosen"
    size=$(grep -Eo "for row $row: (big|small)" <<<"$heard" | head -n 1 | awk '{ print $4 }')
    colour=$(grep -Eo "for row $row: [a-z]+ (red|green|yellow|blue)" <<<"$heard" | head -n 1 |
        awk '{ print $5 }')
    key space
    hears "Colours panel" "row $row: the shape word"
    case $colour in
    green) key Down ;;
    yellow) key Down Down ;;
    blue) key Up ;;
    esac
    [ "$colour" != red ] && hears "$colour push button" "row $row: to the word $colour"
    key space
    hears "Sizes panel" "row $row: the colour word"
    [ "$size" = small ] && { key Down; hears "small push button" "row $row: to the word small"; }
    key space
    next=$((row % 6 + 1))
    hears "for row $next\." "row $row done: row $next's picture waits"
done
in_order "row 6: $size $colour pyramid" "The worksheet is done" "the last row read back, then the sheet done"
in_order "The worksheet is done" "for row 1\." "the sheet done before the next row's prompt"

# A slot of the sheet selected from the keys, with Return as with Space.
for _ in $(seq 12); do
    key Tab
    sleep 0.4
    grep -q "row 1 picture" "$said" && break
done
hears "row 1 picture" "Tab: on to the picture slot of row 1"
also "Sentences panel" "the sheet entered"
also "row 1 panel" "the slot's row"
if grep -q "row 6 size" <<<"$heard"; then
    echo "FAIL entering the sheet reads out every slot's name"
    failures=$((failures + 1))
fi
key Return
hears "row 1 picture selected" "Return on the slot: it is selected"
key Tab
hears "row 2 picture" "Tab: the picture slot of row 2"
also "row 2 panel" "the next row"
key space
hears "row 2 picture selected" "Space on the slot: it is selected, told as with Return"

key alt+p
hears "went to the printer" "Print: the page sent"
key alt+n
hears "Choose a picture for row 1" "New: where to begin"
also "A new worksheet" "New: the sheet told new"

key alt+e
hears "Pickwell ends" "End: the program told ending"
for _ in $(seq 20); do kill -0 "$pickwell" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pickwell" 2>/dev/null; then
    echo "FAIL End: the program did not end within 2 s"
    failures=$((failures + 1))
else
    echo "ok   End: the program ended"
fi

if kill -0 "$standInPid" 2>/dev/null; then
    echo "ok   another Orca of this user is left running"
else
    echo "FAIL another Orca of this user was ended"
    failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
    echo "Orca's log:"
    tail -n 40 "$work/orca.log"
    exit 1
fi
echo "Orca heard every step"

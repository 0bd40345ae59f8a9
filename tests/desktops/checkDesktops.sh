#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Pickwell as a teacher would on the desktops that classrooms run, and acts on it from
# outside as a person does: under each X11 window manager on a virtual X server, with another
# program's window focused when Pickwell starts, and under Weston, through XWayland and on
# Wayland alone. Every check prints one line, "ok" or "FAIL"; any failure fails the run.
#
# Usage: checkDesktops.sh BUILD_DIR OUT_DIR [DESKTOP...]
#   DESKTOP: openbox xfwm4 metacity mutter kwin weston-xwayland weston-wayland, and openbox-de and
#   openbox-ar, openbox with Pickwell in German and in Arabic, read from the right (default: all)
#   OUT_DIR receives a screenshot of each desktop and the logs.
set -uo pipefail
build=$(realpath "$1")
out=$(realpath -m "$2")
shift 2
desktops=("$@")
((${#desktops[@]})) || desktops=(openbox xfwm4 metacity mutter kwin weston-xwayland weston-wayland openbox-de
    openbox-ar)
here=$(dirname "$(realpath "$0")")
program=$build/pickwell
entry=$here/../../packaging/org.pickwell.pickwell.desktop

mkdir -p "$out"
failures=0
ok() { echo "ok   $desktop: $*"; }
fail() {
    echo "FAIL $desktop: $*"
    failures=$((failures + 1))
}
# check DESCRIPTION COMMAND...: one line for what the command finds.
check() {
    local what=$1
    shift
    if "$@"; then ok "$what"; else fail "$what"; fi
}
# Polls a command for up to $1 seconds.
within() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# --- What a person sees of a window, read from the X server ---------------------------------

# The id of the managed window with this title, as a number.
client() {
    local id
    id=$(wmctrl -l 2>/dev/null | awk -v title="$1" '{
        t = ""; for (i = 4; i <= NF; i++) t = t (i > 4 ? " " : "") $i
        if (t == title) { print $1; exit } }')
    [ -n "$id" ] && printf '%d\n' "$id"
}
root_window() { xprop -root "$1" 2>/dev/null | grep -o '0x[0-9a-f]*' | while read -r w; do printf '%d\n' "$w"; done; }
active_is() { [ "$(root_window _NET_ACTIVE_WINDOW | head -n 1)" = "$1" ]; }
# Above every other client in the stacking order that the window manager publishes.
on_top_is() { [ "$(root_window _NET_CLIENT_LIST_STACKING | tail -n 1)" = "$1" ]; }
focused_is() {
    local focus
    focus=$(xdotool getwindowfocus -f 2>/dev/null) && [ "$focus" = "$1" ]
}
size_of() { xwininfo -id "$1" 2>/dev/null | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }'; }
# The top left of the frame: the client's place less the frame's left and top.
# The frame's left, top, right and bottom edges (the last pixel's), in the root window.
frame_edges() {
    local x y w h extents
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
    w=$(xwininfo -id "$1" | awk '/Width:/ { print $2 }')
    h=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9]\+' | tr '\n' ' ')
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((x - left)) $((y - top)) $((x + w + right - 1)) $((y + h + bottom - 1))"
}
# inside_screen WINDOW [WIDTH HEIGHT]: whether the whole frame is on a screen of that size.
inside_screen() {
    local edges
    read -r -a edges <<<"$(frame_edges "$1")"
    ((edges[0] >= 0 && edges[1] >= 0 && edges[2] < ${2:-1920} && edges[3] < ${3:-1080}))
}
# stays_inside_screen WINDOW WIDTH HEIGHT: whether it is so 0.2 s, 1 s and 4 s after showing,
# whenever the window manager's events come.
stays_inside_screen() {
    local at edges
    for at in 0.2 1 4; do
        case $at in 0.2) sleep 0.2 ;; 1) sleep 0.8 ;; 4) sleep 3 ;; esac
        edges=$(frame_edges "$1")
        inside_screen "$@" || { echo "  at $at s the frame is at $edges" >&2; return 1; }
    done
}

frame_place() {
    local x y extents
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9]\+' | tr '\n' ' ')
    read -r left _ top _ <<<"${extents:-0 0 0 0}"
    echo "$((x - left)),$((y - top))"
}
window_class() { xprop -id "$1" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"/\2/p'; }
alive() { kill -0 "$pid" 2>/dev/null; }
listed_in_task_bar() {
    root_window _NET_CLIENT_LIST | grep -qx "$1" &&
        ! xprop -id "$1" _NET_WM_STATE | grep -q -e SKIP_TASKBAR -e SKIP_PAGER
}
cover_with() {
    wmctrl -i -a "$1"
    within 5 active_is "$1" && on_top_is "$1" && return 0
    fail "the other window could not be brought to the front"
    return 1
}
# Whether this window manager's Alt+Tab switches at all when the keys come from xdotool: between
# the other window and a second one.
alt_tab_switches_others() {
    terminal Second 80x30+200+200
    within 20 client Second >/dev/null || return 1
    local second
    second=$(client Second)
    wmctrl -i -a "$second"
    within 5 active_is "$second" || return 1
    alt_tab
    within 5 bash -c '! [ "$(xprop -root _NET_ACTIVE_WINDOW | grep -o "0x[0-9a-f]*" | head -n 1)" = "$(printf "0x%x" "$1")" ]' _ "$second"
}
exited() { ! alive; }

# Alt+Tab as a person does it: Alt held, Tab pressed and let go, Alt let go.
alt_tab() {
    xdotool keydown alt
    sleep 0.3
    xdotool key Tab
    sleep 0.5
    xdotool keyup alt
}

# start_x [WIDTHxHEIGHT [DPI]]: a virtual X server with that screen, its desktop scaled to the
# dpi as a desktop's settings scale it (Xft.dpi, which Qt and the window managers read).
start_x() {
    rm -f "$tmp/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1920x1080}x24" -nolisten tcp -noreset 3>"$tmp/display" \
        >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    within 10 test -s "$tmp/display" || return 1
    export DISPLAY=:$(cat "$tmp/display")
    [ -z "${2:-}" ] || echo "Xft.dpi: $2" | xrdb -nocpp -merge
}

start_session_bus() {
    eval "$(dbus-launch --sh-syntax)"
    pids+=("$DBUS_SESSION_BUS_PID")
}

start_window_manager() {
    local log=$out/$desktop-wm.log
    case $desktop in
    openbox | openbox-de | openbox-ar) openbox >"$log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off >"$log" 2>&1 & ;;
    metacity) metacity --no-composite >"$log" 2>&1 & ;;
    mutter) mutter --x11 --replace >"$log" 2>&1 & ;;
    kwin) env KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb kwin_x11 --replace >"$log" 2>&1 & ;;
    esac
    pids+=($!)
    within 20 wm_ready
}
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# An xterm under a title of its own, found by that title. The shell in it may set the title at
# every prompt, as Debian's default ~/.bashrc does; the xterm is told to keep the one it is given.
terminal() {
    xterm -xrm '*allowTitleOps: false' -T "$1" -geometry "$2" >/dev/null 2>&1 &
    pids+=($!)
}

# Another program's window, focused, as when a teacher starts Pickwell from a terminal or menu.
start_other_window() {
    terminal Other 80x30+0+0
    if ! within 20 client Other >/dev/null; then
        fail "no window titled Other appeared (the xterm did not start, or its title changed)"
        return 1
    fi
    other=$(client Other)
    wmctrl -i -a "$other"
    within 10 active_is "$other" || { fail "the other window did not get the focus"; return 1; }
}

start_pickwell() {
    # As the menu starts it: no platform chosen, so the program's own preference holds.
    env -u QT_QPA_PLATFORM "${language[@]}" "$program" >"$out/$desktop-pickwell.log" 2>&1 &
    pid=$!
    pids+=("$pid")
}

# --- One X11 desktop -------------------------------------------------------------------------

check_x11() {
    start_x || { fail "no X server"; return; }
    start_session_bus
    start_window_manager || { fail "the window manager did not start"; return; }
    # A person's pointer has moved at least once and rests somewhere on the desktop; some window
    # managers switch windows oddly while the pointer has never moved.
    xdotool mousemove 1200 1000
    start_other_window || return
    start_pickwell
    within 20 client Pickwell >/dev/null || { fail "no window appeared"; return; }
    local pw size
    pw=$(client Pickwell)
    sleep 1

    check "opens active" within 5 active_is "$pw"
    check "opens on top" on_top_is "$pw"
    check "opens with the keyboard" focused_is "$pw"
    # Typing goes to the name box: the window looks different once a name is typed.
    import -window "$pw" "$tmp/before.png"
    xdotool type --delay 50 Anna
    sleep 0.5
    import -window "$pw" "$tmp/after.png"
    check "typing goes into the name box" \
        test "$(compare -metric AE "$tmp/before.png" "$tmp/after.png" null: 2>&1)" != 0
    # A pupil who brushes Alt while typing goes on typing: the menu's letters (E for End, N for
    # New) and Return neither end the program nor clear the sheet, and the letters reach the name.
    for name in "shift+e v e" "shift+a n n"; do
        import -window "$pw" "$tmp/before.png"
        # shellcheck disable=SC2086
        xdotool key --delay 250 alt $name Return
        sleep 0.5
        check "a stray Alt, then \"$name\" and Return, leaves it running" alive
        import -window "$pw" "$tmp/after.png" 2>/dev/null
        check "a stray Alt, then \"$name\": the letters go into the name box" \
            test "$(compare -metric AE "$tmp/before.png" "$tmp/after.png" null: 2>&1)" != 0
    done
    check "frame at 46,143 (is $(frame_place "$pw"))" test "$(frame_place "$pw")" = 46,143
    size=$(size_of "$pw")
    check "class $(window_class "$pw") as the menu entry says" \
        grep -qx "StartupWMClass=$(window_class "$pw")" "$entry"
    local actions
    actions=$(xprop -id "$pw" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
    check "the window manager offers no resizing or maximising" \
        bash -c '! grep -q -e _NET_WM_ACTION_RESIZE -e _NET_WM_ACTION_MAXIMIZE <<<"$1"' _ "$actions"
    import -window root "$out/$desktop.png"

    # Covered by the other window, then got back as a person gets a window back: from the task
    # bar, which lists it and asks the window manager to activate it, and with Alt+Tab.
    check "the task bar lists it" listed_in_task_bar "$pw"
    if cover_with "$other"; then
        wmctrl -i -a "$pw"
        check "the task bar brings it back" within 5 active_is "$pw"
        check "the task bar raises it" within 5 on_top_is "$pw"
    fi
    if cover_with "$other"; then
        alt_tab
        if within 5 active_is "$pw"; then
            ok "Alt+Tab brings it back"
            check "Alt+Tab raises it" within 5 on_top_is "$pw"
        elif alt_tab_switches_others; then
            fail "Alt+Tab does not bring it back, though it switches between other windows"
        else
            echo "skip $desktop: Alt+Tab does not switch even between two other windows here"
        fi
    fi

    wmctrl -i -r "$pw" -b add,maximized_vert,maximized_horz
    sleep 1.5
    check "maximising leaves it alive" alive
    check "maximising leaves its size ($(size_of "$pw"))" test "$(size_of "$pw")" = "$size"
    xdotool windowsize "$pw" 800 600
    sleep 1.5
    check "resizing leaves it alive" alive
    check "resizing leaves its size ($(size_of "$pw"))" test "$(size_of "$pw")" = "$size"

    wmctrl -i -c "$pw"
    if within 10 exited; then
        wait "$pid"
        local status=$?
        check "closing ends it with status 0 (is $status)" test "$status" = 0
    else
        fail "closing did not end it"
    fi

    check_scaled_placement
    check_small_screen 1366x768
    check_small_screen 1280x800
}

# At twice the size the window is 1098 pixels wide and over 860 high with its frame: at 46,143 its
# bottom would fall off a 1920 x 1080 screen, so it moves up just enough.
check_scaled_placement() {
    QT_SCALE_FACTOR=2 start_pickwell
    if ! within 20 client Pickwell >/dev/null; then
        fail "at twice the size no window appeared"
        return
    fi
    pw=$(client Pickwell)
    check "at twice the size the whole frame is on the screen" stays_inside_screen "$pw" 1920 1080
    import -window root "$out/$desktop-scaled.png"
    wmctrl -i -c "$pw"
    within 10 exited && wait "$pid"
}

# A school laptop's screen with its desktop at twice the size: the window at that size would run
# off the bottom, so it is drawn at the largest scale whose whole frame fits.
check_small_screen() {
    local screen=$1 width=${1%x*} height=${1#*x}
    local -a kept=("${pids[@]}")
    pids=()
    start_x "$screen" 192 || { fail "no X server of $screen"; return; }
    start_window_manager || { fail "the window manager did not start on $screen"; return; }
    start_pickwell
    if within 20 client Pickwell >/dev/null; then
        pw=$(client Pickwell)
        check "on $screen at the desktop's twice the size the whole frame is on the screen" \
            stays_inside_screen "$pw" "$width" "$height"
        check "on $screen it is drawn larger than at scale 1 ($(size_of "$pw"))" \
            bash -c '(( ${1%x*} > 549 ))' _ "$(size_of "$pw")"
        import -window root "$out/$desktop-$screen.png"
    else
        fail "on $screen no window appeared"
    fi
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait "${pids[@]}" 2>/dev/null
    pids=("${kept[@]}")
}

# --- Weston ----------------------------------------------------------------------------------

start_weston() {
    local log=$tmp/weston.log
    weston --backend=headless-backend.so --socket=pickwell-check --width=1280 --height=1024 \
        --log="$log" "$@" >/dev/null 2>&1 &
    pids+=($!)
    within 20 test -S "$XDG_RUNTIME_DIR/pickwell-check" || return 1
    export WAYLAND_DISPLAY=pickwell-check
    if [ "${1:-}" = --xwayland ]; then
        within 20 grep -q 'xserver listening on display' "$log" || return 1
        export DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n 1)
    fi
}

check_weston_xwayland() {
    start_weston --xwayland || { fail "Weston with XWayland did not start"; return; }
    start_pickwell
    local pw size
    if ! pw=$(within 20 xdotool search --onlyvisible --name '^Pickwell$' 2>/dev/null | head -n 1) ||
        [ -z "$pw" ]; then
        fail "no X window appeared: it did not run on XWayland"
        return
    fi
    ok "runs as an X window on XWayland"
    sleep 1
    size=$(size_of "$pw")
    # A headless Weston has no keyboard, so there is no focus to look at; nor does its window
    # manager publish the stacking order.
    wmctrl -i -r "$pw" -b add,maximized_vert,maximized_horz
    sleep 1.5
    check "maximising leaves it alive" alive
    check "maximising leaves its size ($(size_of "$pw"))" test "$(size_of "$pw")" = "$size"
    xdotool windowsize "$pw" 800 600
    sleep 1.5
    check "resizing leaves it alive" alive
    check "resizing leaves its size ($(size_of "$pw"))" test "$(size_of "$pw")" = "$size"
    import -window root "$out/$desktop.png" 2>/dev/null
    # What the close button of Weston's frame sends.
    /usr/bin/python3 "$here/closeWindow.py" "$pw"
    if within 10 exited; then
        wait "$pid"
        local status=$?
        check "closing ends it with status 0 (is $status)" test "$status" = 0
    else
        fail "closing did not end it"
    fi
}

check_weston_wayland() {
    unset DISPLAY
    start_weston || { fail "Weston did not start"; return; }
    start_pickwell
    sleep 3
    check "starts without an X server" alive
    check "says nothing on starting" bash -c '! grep -q -i -e error -e "could not" "$1"' _ \
        "$out/$desktop-pickwell.log"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    # The title bar that the toolkit draws there offers a maximise button to every window; what
    # it does is what the window test does on this platform.
    check "maximising and resizing leave it alive and its size as it was" \
        env QT_QPA_PLATFORM=wayland "$build/tests/tst_formMain" keepsItsSize \
        -o "$out/$desktop-keepsItsSize.txt,txt"
}

# --- The run ---------------------------------------------------------------------------------

for desktop in "${desktops[@]}"; do
    tmp=$(mktemp -d)
    pids=()
    (
        failures=0
        export XDG_RUNTIME_DIR=$tmp/runtime
        mkdir -m 700 "$XDG_RUNTIME_DIR"
        unset WAYLAND_DISPLAY
        # Pickwell in another language, the same checks (the desktop's own tools stay in theirs).
        language=()
        [ "$desktop" = openbox-de ] && language=(LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=)
        [ "$desktop" = openbox-ar ] && language=(LANG=ar_EG.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=)
        case $desktop in
        weston-xwayland) check_weston_xwayland ;;
        weston-wayland) check_weston_wayland ;;
        *) check_x11 ;;
        esac
        for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
        wait 2>/dev/null
        exit $((failures > 0))
    )
    status=$?
    rm -rf "$tmp"
    ((status == 0)) || failures=$((failures + 1))
done

if ((failures)); then
    echo "$failures desktop(s) failed; screenshots and logs in $out"
    exit 1
fi
echo "every desktop passed; screenshots in $out"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a speech service of its own, apart from the user's.
#   record: speech-dispatcher as the desktop starts it, whose
#           voices write what they are asked to say to $PICKWELL_SPEECH_RECORD (language, voice
#           and text, a line each) and make no sound. English, German, French and Hebrew voices;
#           a text that begins with LONG takes three seconds to say, as another client's long
#           sentence would. The service is started again, as the client library starts it, from
#           the same set-up.
#   espeak: the same service with espeak-ng's voices alone, playing into no sound card.
#   audio: espeak-ng's voices playing in real time into a PulseAudio server of the run's own,
#          whose one sink ($PICKWELL_SINK, "pickwell") plays into nothing; parec records its
#          monitor.
#   missing: no speech service at all.
#   hung: a speech service that takes the connection and never answers.
# Usage: withRecordedSpeech.sh record|espeak|audio|missing|hung COMMAND...
set -uo pipefail
mode=$1
shift
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    # The speech server started for the command, by the pid it wrote into the run's own folder.
    local speech=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [ -s "$speech" ] && kill -CONT "$(cat "$speech")" 2>/dev/null && kill "$(cat "$speech")" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset SPEECHD_ADDRESS

case $mode in
espeak)
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
    env LANG=C.UTF-8 LC_ALL=C.UTF-8 speech-dispatcher --spawn --timeout 0 \
        --communication-method unix_socket \
        --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" >"$work/speechd.log" 2>&1 ||
        { cat "$work/speechd.log" >&2; echo "speech-dispatcher did not start" >&2; exit 1; }
    ;;
audio)
    export PICKWELL_SINK=pickwell
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        -L module-native-protocol-unix -L "module-null-sink sink_name=$PICKWELL_SINK" \
        >"$work/pulse.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 || { cat "$work/pulse.log" >&2; echo "PulseAudio did not start" >&2; exit 1; }
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "pulse"
AudioPulseDevice "$PICKWELL_SINK"
CONF
    env LANG=C.UTF-8 LC_ALL=C.UTF-8 speech-dispatcher --spawn --timeout 0 \
        --communication-method unix_socket \
        --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" >"$work/speechd.log" 2>&1 ||
        { cat "$work/speechd.log" >&2; echo "speech-dispatcher did not start" >&2; exit 1; }
    ;;
record)
    export PICKWELL_SPEECH_RECORD=$work/heard.txt
    : >"$PICKWELL_SPEECH_RECORD"
    cat >"$work/record.sh" <<SCRIPT
#!/bin/sh
printf '%s\t%s\t%s\n' "\$1" "\$2" "\$3" >>"$PICKWELL_SPEECH_RECORD"
case "\$3" in LONG*) sleep 3 ;; esac
SCRIPT
    chmod +x "$work/record.sh"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/record.conf" <<CONF
GenericExecuteSynth "$work/record.sh \'\$LANGUAGE\' \'\$VOICE\' \'\$DATA\'"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "he" "he" "utf-8"
AddVoice "en" "MALE1" "english"
AddVoice "de" "MALE1" "german"
AddVoice "fr" "MALE1" "french"
AddVoice "he" "MALE1" "hebrew"
DefaultVoice "english"
CONF
    # Started as the desktop's client library would start it on the first request, but in a
    # locale that every machine has: it ends at once in one that is not generated.
    env LANG=C.UTF-8 LC_ALL=C.UTF-8 speech-dispatcher --spawn --timeout 0 \
        --communication-method unix_socket \
        --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" >"$work/speechd.log" 2>&1 ||
        { cat "$work/speechd.log" >&2; echo "speech-dispatcher did not start" >&2; exit 1; }
    ;;
missing)
    export PICKWELL_NO_SPEECH=1 SPEECHD_ADDRESS=unix_socket:$work/nothing-here.sock
    ;;
hung)
    export PICKWELL_NO_SPEECH=1 SPEECHD_ADDRESS=unix_socket:$work/hung.sock
    python3 - "$work/hung.sock" <<'PY' &
import socket, sys, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(16)
taken = []
while True:
    connection, _ = server.accept()
    taken.append(connection)
PY
    pids+=($!)
    for _ in $(seq 50); do [ -S "$work/hung.sock" ] && break; sleep 0.1; done
    ;;
*)
    echo "usage: $0 record|espeak|audio|missing|hung COMMAND..." >&2
    exit 2
    ;;
esac
"$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A speech service of its own, apart from the user's, in one of these kinds:
#   record: speech-dispatcher as the desktop starts it, whose voices write what they are asked to
#           say to $PICKWELL_SPEECH_RECORD (language, voice and text, a line each) and make no
#           sound. A voice for each of the pupils' languages; a text that begins with LONG takes
#           three seconds to say, as another client's long sentence would. A service that ends is
#           started again, as the client library starts it, from the same set-up.
#   espeak: the same service with espeak-ng's voices alone, playing into no sound card.
#   audio: espeak-ng's voices playing in real time into a PulseAudio server of the run's own,
#          whose one sink ($PICKWELL_SINK, "pickwell") plays into nothing; parec records its
#          monitor.
#   missing: no speech service at all.
#   hung: a speech service that takes the connection and never answers.
#
#   withRecordedSpeech.sh KIND COMMAND...   runs the command with the service, in a scratch
#                                           folder, and stops the service after it
#   withRecordedSpeech.sh start KIND DIR    starts the service in DIR and leaves it running
#   withRecordedSpeech.sh stop DIR          stops the service that start left in DIR
#
# A command run with the service has, in the service's folder DIR: HOME=DIR/home,
# XDG_CONFIG_HOME=DIR/config, XDG_RUNTIME_DIR=DIR/run; with record,
# PICKWELL_SPEECH_RECORD=DIR/heard.txt, and with record, espeak and audio no SPEECHD_ADDRESS, so
# that the speech client finds the service where a desktop's is; with missing and hung,
# PICKWELL_NO_SPEECH=1 and SPEECHD_ADDRESS=unix_socket:DIR/KIND.sock. (The tests' CMakeLists.txt
# gives the same to the tests that use start and stop.)
set -uo pipefail

# The service's processes, by the pids they left in the folder: speech-dispatcher's own file, the
# hung one's and the sound server's.
stop() {
    local dir=$1 file pid
    for file in "$dir/run/speech-dispatcher/pid/speech-dispatcher.pid" "$dir/hung.pid" \
        "$dir/pulse.pid"; do
        [ -s "$file" ] || continue
        pid=$(cat "$file")
        # A test may have left it stopped.
        kill -CONT "$pid" 2>/dev/null
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    done
    rm -rf "$dir"
}

# Starts speech-dispatcher in $1 as the desktop's client library would start it on the first
# request, but in a locale that every machine has: it ends at once in one that is not generated.
speechd() {
    local dir=$1
    env HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/run" \
        LANG=C.UTF-8 LC_ALL=C.UTF-8 speech-dispatcher --spawn --timeout 0 \
        --communication-method unix_socket \
        --socket-path "$dir/run/speech-dispatcher/speechd.sock" </dev/null >"$dir/speechd.log" 2>&1 ||
        {
            cat "$dir/speechd.log" >&2
            echo "speech-dispatcher did not start" >&2
            return 1
        }
}

start() {
    local kind=$1 dir=$2
    # One left by a run that was interrupted before it could stop it.
    stop "$dir"
    mkdir -p "$dir/home" "$dir/config/speech-dispatcher/modules" "$dir/run"
    chmod 700 "$dir/run"
    local conf=$dir/config/speech-dispatcher/speechd.conf
    case $kind in
    record)
        : >"$dir/heard.txt"
        cat >"$dir/record.sh" <<SCRIPT
#!/bin/sh
printf '%s\t%s\t%s\n' "\$1" "\$2" "\$3" >>"$dir/heard.txt"
case "\$3" in LONG*) sleep 3 ;; esac
SCRIPT
        chmod +x "$dir/record.sh"
        cat >"$conf" <<CONF
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
        # The module's command is a line of the shell's: the script's path quoted, whatever it is.
        cat >"$dir/config/speech-dispatcher/modules/record.conf" <<CONF
GenericExecuteSynth "\'$dir/record.sh\' \'\$LANGUAGE\' \'\$VOICE\' \'\$DATA\'"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "es" "es" "utf-8"
GenericLanguage "it" "it" "utf-8"
GenericLanguage "pt" "pt" "utf-8"
GenericLanguage "nl" "nl" "utf-8"
GenericLanguage "pl" "pl" "utf-8"
GenericLanguage "sv" "sv" "utf-8"
GenericLanguage "tr" "tr" "utf-8"
GenericLanguage "el" "el" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "uk" "uk" "utf-8"
GenericLanguage "zh" "zh" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
GenericLanguage "ar" "ar" "utf-8"
GenericLanguage "he" "he" "utf-8"
AddVoice "en" "MALE1" "english"
AddVoice "de" "MALE1" "german"
AddVoice "fr" "MALE1" "french"
AddVoice "es" "MALE1" "spanish"
AddVoice "it" "MALE1" "italian"
AddVoice "pt" "MALE1" "portuguese"
AddVoice "nl" "MALE1" "dutch"
AddVoice "pl" "MALE1" "polish"
AddVoice "sv" "MALE1" "swedish"
AddVoice "tr" "MALE1" "turkish"
AddVoice "el" "MALE1" "greek"
AddVoice "ru" "MALE1" "russian"
AddVoice "uk" "MALE1" "ukrainian"
AddVoice "zh" "MALE1" "chinese"
AddVoice "ja" "MALE1" "japanese"
AddVoice "ar" "MALE1" "arabic"
AddVoice "he" "MALE1" "hebrew"
DefaultVoice "english"
CONF
        speechd "$dir" || return 1
        ;;
    espeak)
        cat >"$conf" <<CONF
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
        speechd "$dir" || return 1
        ;;
    audio)
        env HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" \
            pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
            -L module-native-protocol-unix -L "module-null-sink sink_name=pickwell" \
            </dev/null >"$dir/pulse.log" 2>&1 &
        echo $! >"$dir/pulse.pid"
        for _ in $(seq 50); do
            env HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" pactl info >/dev/null 2>&1 && break
            sleep 0.1
        done
        env HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" pactl info >/dev/null 2>&1 || {
            cat "$dir/pulse.log" >&2
            echo "PulseAudio did not start" >&2
            return 1
        }
        cat >"$conf" <<CONF
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "pulse"
AudioPulseDevice "pickwell"
CONF
        speechd "$dir" || return 1
        ;;
    missing) ;;
    hung)
        # Its output goes to a file, so that whoever started it need not wait for it to end.
        python3 - "$dir/hung.sock" </dev/null >"$dir/hung.log" 2>&1 <<'PY' &
import socket, sys, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(16)
taken = []
while True:
    connection, _ = server.accept()
    taken.append(connection)
PY
        echo $! >"$dir/hung.pid"
        for _ in $(seq 50); do [ -S "$dir/hung.sock" ] && break; sleep 0.1; done
        ;;
    *)
        echo "unknown kind of speech service: $kind" >&2
        return 2
        ;;
    esac
}

# The environment of a command run with the service in $1, of kind $2.
environment() {
    export HOME=$1/home XDG_CONFIG_HOME=$1/config XDG_RUNTIME_DIR=$1/run
    case $2 in
    record)
        export PICKWELL_SPEECH_RECORD=$1/heard.txt
        unset SPEECHD_ADDRESS
        ;;
    espeak) unset SPEECHD_ADDRESS ;;
    audio)
        export PICKWELL_SINK=pickwell
        unset SPEECHD_ADDRESS
        ;;
    *) export PICKWELL_NO_SPEECH=1 SPEECHD_ADDRESS=unix_socket:$1/$2.sock ;;
    esac
}

case ${1:-} in
start)
    [ $# -eq 3 ] || { echo "usage: $0 start KIND DIR" >&2; exit 2; }
    start "$2" "$3"
    ;;
stop)
    [ $# -eq 2 ] || { echo "usage: $0 stop DIR" >&2; exit 2; }
    stop "$2"
    ;;
record | espeak | audio | missing | hung)
    kind=$1
    shift
    work=$(mktemp -d)
    trap 'stop "$work"' EXIT
    start "$kind" "$work" || exit 1
    environment "$work" "$kind"
    "$@"
    ;;
*)
    echo "usage: $0 record|espeak|audio|missing|hung COMMAND... | start KIND DIR | stop DIR" >&2
    exit 2
    ;;
esac

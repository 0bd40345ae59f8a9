#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A print worker gone wrong, in place of pickwell-print, as a broken install or a crash makes
# one; PICKWELL_BROKEN says how:
#   flood       writes without end, and no line end ever
#   long-line   a line longer than any the worker says
#   dies-after-sent  takes the page, says it went out whole, and is killed
#   silent      ends at once without a word
case "$PICKWELL_BROKEN" in
flood) exec cat /dev/zero ;;
long-line)
    printf 'server\t%s\n' "$(head -c 10000 /dev/zero | tr '\0' x)"
    exec sleep 30
    ;;
dies-after-sent)
    printf 'server\t/run/cups/cups.sock\t1\t1\nprinter\tClass4\npaper\n'
    cat >/dev/null
    printf 'sent\n'
    kill -KILL $$
    ;;
esac
exit 0

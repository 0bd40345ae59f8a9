#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private CUPS server for the printing tests, listening on a socket of its own, so that the tests
# neither need nor touch the machine's own print system.
#
#   cupsFixture.sh start DIR [--listen ADDRESS:PORT]... [--encrypt] [--password]
#                               start cupsd in DIR (created if need be); prints nothing. It also
#                               listens on each ADDRESS:PORT given, and with --encrypt asks every
#                               client that is not this computer's for encryption (TLS, with a
#                               certificate it makes itself); loopback clients never are. With
#                               --password it asks for a user name and password (Basic) before
#                               it takes a job, as some schools' servers do; with
#                               --no-certificate it has no certificate and makes none, so that it
#                               cannot encrypt
#   cupsFixture.sh stop DIR     stop the cupsd that start left running, by its process id
#   cupsFixture.sh queue DIR NAME [FOLDER]
#                               add a raw queue NAME whose jobs land in FOLDER (default DIR/out)
#
# Clients reach the server with CUPS_SERVER=DIR/cups.sock, or ADDRESS:PORT.
set -eu
# lpadmin and cupsd live in /usr/sbin, which an ordinary user's PATH leaves out.
PATH=$PATH:/usr/sbin:/sbin
export PATH
here=$(cd "$(dirname "$0")" && pwd)
command=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)

server() { echo "$dir/cups.sock"; }

case "$command" in
start)
    if [ -f "$dir/cupsd.pid" ] && kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
        exit 0
    fi
    shift 2
    listen=""
    encryption=""
    # Clients from elsewhere name the server as they reach it (through a proxy, or by this
    # machine's name), not by its own name.
    alias="ServerAlias *"
    password=""
    certificates=yes
    keychain=$dir/ssl
    while [ $# -gt 0 ]; do
        case "$1" in
        --listen)
            listen="${listen}Listen $2
"
            shift 2
            ;;
        --encrypt)
            encryption="  Encryption Required"
            shift
            ;;
        --no-certificate)
            # Nor one made by an earlier start in the same folder.
            certificates=no
            keychain=$dir/ssl-none
            shift
            ;;
        --password)
            password="  <Limit Create-Job Print-Job Print-URI Send-Document>
    AuthType Basic
    Require valid-user
  </Limit>"
            shift
            ;;
        *)
            echo "unknown option: $1" >&2
            exit 2
            ;;
        esac
    done
    mkdir -p "$dir/conf" "$keychain" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/bin/backend" "$dir/out"
    chmod 755 "$dir"
    chmod 1777 "$dir/out"
    for sub in cgi-bin daemon driver filter monitor notifier; do
        [ -e "/usr/lib/cups/$sub" ] && ln -sfn "/usr/lib/cups/$sub" "$dir/bin/$sub"
    done
    install -m 755 "$here/pickwell-copy" "$dir/bin/backend/pickwell-copy"
    # Driverless printers on the network, as a school has them, through the IPP backend.
    ln -sfn /usr/lib/cups/backend/ipp "$dir/bin/backend/ipp"
    if [ "$(id -u)" -eq 0 ]; then
        # cupsd will not run its helpers as root; lp is Debian's printing user.
        user=lp
        group=lp
        system_group=root
    else
        user=$(id -un)
        group=$(id -gn)
        system_group=$group
    fi
    cat >"$dir/conf/cupsd.conf" <<CONF
Listen $(server)
${listen}${alias}
LogLevel warn
MaxLogSize 0
Browsing No
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
${encryption}
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
${password}
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
    cat >"$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
ServerBin $dir/bin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerKeychain $keychain
CreateSelfSignedCerts $certificates
# The list of queues that cupsd writes for old programs stays in the folder too; by default it
# would replace the machine's own (/run/cups/printcap) when run as root.
Printcap $dir/state/printcap
User $user
Group $group
SystemGroup $system_group
Sandboxing Relaxed
FileDevice No
CONF
    chown -R "$user:$group" "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$keychain" 2>/dev/null || true
    /usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    tries=0
    until lpstat -h "$(server)" -r 2>/dev/null | grep -q 'is running'; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
            echo "cupsd did not start:" >&2
            cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
            exit 1
        fi
        sleep 0.1
    done
    ;;
stop)
    if [ -f "$dir/cupsd.pid" ]; then
        pid=$(cat "$dir/cupsd.pid")
        kill "$pid" 2>/dev/null || true
        while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
        rm -f "$dir/cupsd.pid"
    fi
    ;;
queue)
    lpadmin -h "$(server)" -p "$3" -E -v "pickwell-copy:${4:-$dir/out}" 2>&1 | grep -v -i 'deprecated' >&2 || true
    lpstat -h "$(server)" -p "$3" >/dev/null
    ;;
*)
    echo "usage: $0 start|stop|queue DIR [NAME] (see the top of this file)" >&2
    exit 2
    ;;
esac

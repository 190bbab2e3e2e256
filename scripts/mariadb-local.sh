#!/usr/bin/env bash
# Manages a private MariaDB server that lives entirely in one folder:
#   mariadb-local.sh start  DIR      create the data folder if needed, start the
#                                    server on loopback with its own socket and a
#                                    free port, wait until it accepts connections
#   mariadb-local.sh stop   DIR      stop the server by its PID
#   mariadb-local.sh status DIR      print whether it runs, its port and socket
#   mariadb-local.sh install DIR DB [--demo]
#                                    create database DB (latin2) and install the
#                                    schema into it, with the demo register on --demo
# The SQL files are UTF-8 and are loaded as such; the server stores latin2.
# DIR/client.cnf holds the client settings (host, port, user, password) for
# `mariadb --defaults-extra-file=DIR/client.cnf`.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
schema_dir=$(cd "$here/../schema" && pwd)
cmd=${1:-}
dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { sed -n '2,14p' "$0"; exit 2; }
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
sock=$dir/mysqld.sock
pidfile=$dir/mysqld.pid
portfile=$dir/port
cnf=$dir/client.cnf
app_user=velmora
app_password=velmora

is_running() {
    [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null
}

port_free() {
    /usr/bin/python3 - "$1" <<'PY'
import socket, sys
s = socket.socket()
try:
    s.bind(("127.0.0.1", int(sys.argv[1])))
except OSError:
    sys.exit(1)
PY
}

free_port() {
    /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

root_sql() {
    mariadb --no-defaults -S "$sock" -uroot "$@"
}

start() {
    if is_running; then
        echo "MariaDB már fut: port $(cat "$portfile"), PID $(cat "$pidfile")"
        return 0
    fi
    local fresh=0
    if [ ! -d "$dir/data/mysql" ]; then
        fresh=1
        mkdir -p "$dir/data"
        mariadb-install-db --no-defaults --datadir="$dir/data" --user="$(id -un)" \
            --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1 ||
            { cat "$dir/install.log"; exit 1; }
    fi
    local port=""
    if [ -f "$portfile" ] && port_free "$(cat "$portfile")"; then
        port=$(cat "$portfile")
    else
        port=$(free_port)
        echo "$port" >"$portfile"
    fi
    local as_user=()
    [ "$(id -u)" -eq 0 ] && as_user=(--user=root)
    setsid mariadbd --no-defaults "${as_user[@]}" --datadir="$dir/data" --socket="$sock" \
        --port="$port" --bind-address=127.0.0.1 --pid-file="$pidfile" \
        --log-error="$dir/error.log" --skip-name-resolve \
        --character-set-server=latin2 --collation-server=latin2_hungarian_ci \
        --innodb-buffer-pool-size=512M --innodb-log-file-size=256M \
        --innodb-flush-log-at-trx-commit=2 --max-allowed-packet=64M \
        --general-log=0 --log-output=TABLE </dev/null >/dev/null 2>&1 &
    local i
    for i in $(seq 1 600); do
        if mariadb-admin --no-defaults -S "$sock" -uroot ping >/dev/null 2>&1; then
            break
        fi
        sleep 0.1
    done
    mariadb-admin --no-defaults -S "$sock" -uroot ping >/dev/null 2>&1 ||
        { echo "A MariaDB szerver nem indult el:"; tail -20 "$dir/error.log"; exit 1; }
    if [ $fresh -eq 1 ]; then
        root_sql <<SQL
CREATE USER IF NOT EXISTS '$app_user'@'127.0.0.1' IDENTIFIED BY '$app_password';
CREATE USER IF NOT EXISTS '$app_user'@'localhost' IDENTIFIED BY '$app_password';
GRANT ALL PRIVILEGES ON *.* TO '$app_user'@'127.0.0.1' WITH GRANT OPTION;
GRANT ALL PRIVILEGES ON *.* TO '$app_user'@'localhost' WITH GRANT OPTION;
FLUSH PRIVILEGES;
SQL
    fi
    cat >"$cnf" <<CNF
[client]
host=127.0.0.1
port=$port
user=$app_user
password=$app_password
default-character-set=latin2
CNF
    echo "MariaDB fut: port $port, PID $(cat "$pidfile")"
}

stop() {
    if ! is_running; then
        echo "MariaDB nem fut."
        return 0
    fi
    local pid
    pid=$(cat "$pidfile")
    kill "$pid"
    local i
    for i in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid" 2>/dev/null || true
    fi
    echo "MariaDB leállítva."
}

status() {
    if is_running; then
        echo "fut: port $(cat "$portfile"), socket $sock, PID $(cat "$pidfile")"
    else
        echo "nem fut"
        return 1
    fi
}

install() {
    local db=${3:-}
    local demo=${4:-}
    [ -n "$db" ] || { echo "Hiányzik az adatbázis neve."; exit 2; }
    is_running || { echo "MariaDB nem fut."; exit 1; }
    root_sql -e "CREATE DATABASE \`$db\` CHARACTER SET latin2 COLLATE latin2_hungarian_ci;"
    root_sql --default-character-set=utf8mb4 "$db" <"$schema_dir/schema.sql"
    if [ "$demo" = "--demo" ]; then
        root_sql --default-character-set=utf8mb4 "$db" <"$schema_dir/demo.sql"
    fi
}

case "$cmd" in
    start) start ;;
    stop) stop ;;
    status) status ;;
    install) install "$@" ;;
    *) sed -n '2,14p' "$0"; exit 2 ;;
esac

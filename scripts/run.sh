#!/usr/bin/env bash
# Installs what is needed, builds, starts the private MariaDB server with the
# demo register (kept under the XDG data folder) and starts the program on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

data_dir=${XDG_DATA_HOME:-$HOME/.local/share}/VelmoraSz
server_dir=$data_dir/mariadb
mkdir -p "$data_dir"
"$root/scripts/mariadb-local.sh" start "$server_dir"
if ! mariadb --defaults-extra-file="$server_dir/client.cnf" -e 'USE velmorasz' 2>/dev/null; then
    echo "A demó nyilvántartás telepítése..."
    "$root/scripts/mariadb-local.sh" install "$server_dir" velmorasz --demo
fi
# Attachments of the demo go to the data folder's Dok, the store the program
# creates beside its configuration file at start-up; a store folder set since
# is left alone.
store_dir=$data_dir/Dok
mkdir -p "$store_dir"
store_sql=${store_dir//\\/\\\\}
store_sql=${store_sql//\'/\'\'}
mariadb --defaults-extra-file="$server_dir/client.cnf" --default-character-set=utf8mb4 velmorasz -e \
    "UPDATE beallit SET mentesutvonal = '$store_sql' WHERE COALESCE(mentesutvonal, '') = ''"
port=$(cat "$server_dir/port")
# The workstation's connection list: entry 1 points at the private server
# unless the user has put a connection of his own there.
"$root/build/app/velmorasz-constr" demo "$data_dir/VelmoraSz.ini" \
    "velmorasz;127.0.0.1;$port;velmora;velmora;Helyi demó adatbázis"

status=0
"$root/build/app/velmorasz" || status=$?
"$root/scripts/mariadb-local.sh" stop "$server_dir" >/dev/null
exit $status

#!/usr/bin/env bash
# Builds a large register for load and speed trials:
#   load-large-data.sh CLIENT_CNF DATABASE COUNT [SEED]
# Drops DATABASE if it exists, creates it (latin2), installs the schema and
# fills COUNT entries spread over ten years with their log rows. The same
# COUNT and SEED (default 1) give the same data every time.
# CLIENT_CNF is an option file for the mariadb client (host, port, user,
# password), for example the client.cnf of scripts/mariadb-local.sh.
set -euo pipefail

if [ $# -lt 3 ] || [ $# -gt 4 ]; then
    sed -n '2,8p' "$0"
    exit 2
fi
cnf=$1
db=$2
count=$3
seed=${4:-1}
schema_dir=$(cd "$(dirname "$0")/../schema" && pwd)

[ -r "$cnf" ] || { echo "Nem olvasható: $cnf" >&2; exit 2; }
[[ $db =~ ^[A-Za-z0-9_]+$ ]] || { echo "Hibás adatbázisnév: $db" >&2; exit 2; }
# The generator keeps one small row per entry in server memory (2 GB at most).
[[ $count =~ ^[0-9]+$ ]] && [ "$count" -ge 1 ] && [ "$count" -le 10000000 ] ||
    { echo "A darabszám 1 és 10000000 közötti egész szám legyen: $count" >&2; exit 2; }
[[ $seed =~ ^-?[0-9]+$ ]] || { echo "A mag egész szám legyen: $seed" >&2; exit 2; }

client=(mariadb --defaults-extra-file="$cnf" --default-character-set=utf8mb4)
"${client[@]}" -e "DROP DATABASE IF EXISTS \`$db\`;
    CREATE DATABASE \`$db\` CHARACTER SET latin2 COLLATE latin2_hungarian_ci;"
"${client[@]}" "$db" <"$schema_dir/schema.sql"
{
    echo "SET @darab = $count, @mag = $seed;"
    cat "$schema_dir/largedata.sql"
} | "${client[@]}" "$db" >/dev/null

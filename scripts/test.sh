#!/usr/bin/env bash
# Installs what is needed, builds, starts a throwaway MariaDB server and runs
# every test against it. Extra arguments go to ctest (for example -L unit).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
"$root/scripts/hungarian-locale.sh"

server_dir=$(mktemp -d /tmp/velmora-test-db.XXXXXX)
cleanup() {
    "$root/scripts/mariadb-local.sh" stop "$server_dir" >/dev/null 2>&1 || true
    rm -rf "$server_dir"
}
trap cleanup EXIT
"$root/scripts/mariadb-local.sh" start "$server_dir"

export VELMORA_TEST_DIR=$server_dir
# The suite runs in the user's world: a Hungarian workstation.
export LANG=hu_HU.UTF-8 LC_ALL=hu_HU.UTF-8
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/velmora-runtime.XXXXXX)}
chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir "$root/build" --output-on-failure --no-tests=error -j"$(nproc)" "$@"

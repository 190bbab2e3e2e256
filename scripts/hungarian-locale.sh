#!/usr/bin/env bash
# Makes sure the Hungarian locale our users run (hu_HU.UTF-8) exists, so the
# tests run in their world; generates it once on a fresh machine.
set -euo pipefail
if locale -a 2>/dev/null | grep -qi '^hu_HU\.utf-\?8$'; then
    exit 0
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO sed -i 's/^# *\(hu_HU\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
grep -q '^hu_HU.UTF-8 UTF-8' /etc/locale.gen || echo 'hu_HU.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
$SUDO locale-gen >/dev/null

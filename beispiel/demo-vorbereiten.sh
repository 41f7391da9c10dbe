#!/usr/bin/env bash
# Richtet den Demo-Arbeitsbereich ein: SYSTEM.VQ und die Datenverzeichnisse.
# Vorhandene Daten im Arbeitsbereich bleiben erhalten.
set -euo pipefail
build=${1:-build}
ziel=${2:-demo}
quelle=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$ziel"/NETZ "$ziel"/KALENDER "$ziel"/DRUCK
[ -f "$ziel/SYSTEM.VQ" ] || cp "$quelle/SYSTEM.VQ" "$ziel/SYSTEM.VQ"

#!/usr/bin/env bash
# Richtet den Demo-Arbeitsbereich ein: SYSTEM.VQ, die Datenverzeichnisse,
# die Kalender des Landes D für dieses und die beiden folgenden Jahre und
# das Beispielprojekt DEMO. Vorhandene Daten im Arbeitsbereich bleiben erhalten.
set -euo pipefail
build=${1:-build}
ziel=${2:-demo}
quelle=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$build/programme" && pwd)
mkdir -p "$ziel"/NETZ "$ziel"/KALENDER/D "$ziel"/DRUCK
[ -f "$ziel/SYSTEM.VQ" ] || cp "$quelle/SYSTEM.VQ" "$ziel/SYSTEM.VQ"
cd "$ziel"

# Kalender: nur die Jahre, deren Datei noch fehlt (geänderte Kalender bleiben).
jahr=$(date +%Y)
for j in "$jahr" $((jahr + 1)) $((jahr + 2)); do
    [ -f "KALENDER/D/KALENDER.${j:2:2}" ] || "$bin/vq-kal" --ohne-dialog D KALENDER/D/ "$j" >/dev/null
done

# Das Beispielprojekt DEMO (nur wenn es noch nicht angelegt ist).
"$bin/vq-plan" --demo-projekt >/dev/null

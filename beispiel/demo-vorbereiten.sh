#!/usr/bin/env bash
# Richtet den Demo-Arbeitsbereich ein, wie "make run" es tut: mit
# vq-arbeitsbereich --demo (SYSTEM.VQ, die Datenverzeichnisse, die Kalender
# des Landes D für dieses und die beiden folgenden Jahre und das
# Beispielprojekt DEMO). Vorhandene Daten im Arbeitsbereich bleiben erhalten.
#     beispiel/demo-vorbereiten.sh [BUILDVERZEICHNIS [ARBEITSBEREICH]]
set -euo pipefail
build=${1:-build}
ziel=${2:-demo}
exec "$build/programme/vq-arbeitsbereich" --demo "$ziel"

#!/usr/bin/env bash
# Prüft, dass zwei Build-Verzeichnisse derselben Quellen dieselben Programme
# enthalten, Byte für Byte: "tests/gleiche-programme.sh BUILD_A BUILD_B".
# Verglichen werden alle ausführbaren Dateien in BUILD_A/programme/.
set -euo pipefail
a=$1 b=$2
anzahl=0
for programm in "$a"/programme/*; do
  [ -f "$programm" ] && [ -x "$programm" ] || continue
  name=$(basename "$programm")
  if ! cmp -s "$programm" "$b/programme/$name"; then
    echo "Nicht reproduzierbar: $name unterscheidet sich zwischen $a und $b" >&2
    exit 1
  fi
  anzahl=$((anzahl + 1))
done
[ "$anzahl" -ge 5 ] || { echo "Nur $anzahl Programme in $a/programme/" >&2; exit 1; }
echo "Reproduzierbar: $anzahl Programme in $a und $b gleich"

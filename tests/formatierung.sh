#!/usr/bin/env bash
# Prüft, ob alle .cpp und .hpp der Form in .clang-format folgen
# (clang-format --dry-run --Werror). Die Prüfung ist eingeschaltet, sobald
# die Datei .clang-format-pruefen im Wurzelverzeichnis liegt; bis dahin sagt
# das Skript nur, dass es nicht prüft. "tests/formatierung.sh --immer" prüft
# auch ohne sie.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f .clang-format-pruefen ] && [ "${1:-}" != "--immer" ]; then
  echo "Formatierung: nicht geprüft (.clang-format-pruefen fehlt)"
  exit 0
fi
format=${CLANG_FORMAT:-clang-format}
git ls-files -z '*.cpp' '*.hpp' | xargs -0 -P "$(nproc)" -n 20 "$format" --dry-run --Werror
echo "Formatierung: alle Dateien wie in .clang-format"

#!/usr/bin/env bash
# Runs every fuzz target of a build for the given seconds, one after the
# other, with its seed corpus; stops at the first target that finds a fault.
set -euo pipefail
build=${1:-build-fuzz}
sekunden=${2:-60}
cd "$(dirname "$0")/.."
build=$(cd "$build" && pwd)
wurzel=$(pwd)
gefunden=0
for ziel in "$build"/fuzz/fuzz_*; do
  [ -x "$ziel" ] || continue
  name=${ziel##*/fuzz_}
  korpus="$build/korpus/$name"
  mkdir -p "$korpus" "$build/funde/$name"
  samen=()
  [ -d "fuzz/korpus/$name" ] && samen=("$wurzel/fuzz/korpus/$name")
  echo "=== $name: $sekunden s"
  if ! (cd "$build/funde/$name" && "$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 \
          -print_final_stats=1 "$korpus" "${samen[@]}" 2>&1 | tail -n 12); then
    echo "Fehler gefunden von $name (Eingabe in $build/funde/$name)" >&2
    gefunden=1
  fi
done
exit $gefunden

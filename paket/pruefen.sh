#!/usr/bin/env bash
# Baut das Debian-Paket (make deb), prüft es mit lintian (weder Fehler noch
# Warnung), packt es mit dpkg -x in eine leere Wurzel aus und startet von
# dort vq-arbeitsbereich --demo, vq-plan --terminliste DEMO und
# vq-plan --version.
set -euo pipefail
cd "$(dirname "$0")/.."
make deb JOBS="${JOBS:-$(nproc)}"
deb=$(ls build-deb/paket/vq_*.deb)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-deb/CMakeCache.txt)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "Paketversion ist nicht $version" >&2; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q "libc6" || { echo "Depends ohne libc6: dpkg-shlibdeps lief nicht" >&2; exit 1; }
lintian --fail-on error,warning "$deb"

wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT
dpkg -x "$deb" "$wurzel"
for datei in usr/share/doc/vq/copyright usr/share/doc/vq/changelog.gz usr/share/man/man1/vq-plan.1.gz \
             usr/share/man/man5/SYSTEM.VQ.5.gz usr/share/bash-completion/completions/vq-plan usr/share/vq/VQ-PLAN.HLP; do
  [ -f "$wurzel/$datei" ] || { echo "Im Paket fehlt $datei" >&2; exit 1; }
done
cd "$wurzel"
./usr/bin/vq-arbeitsbereich --demo arbeit
(cd arbeit && ../usr/bin/vq-plan --terminliste DEMO) > liste
grep -q "T E R M I N - L I S T E" liste || { cat liste; echo "Termin-Liste fehlt" >&2; exit 1; }
grep -q "Projekt-Nr.: DEMO" liste
[ "$(./usr/bin/vq-plan --version)" = "vq-plan (VQ) $version" ] || { echo "vq-plan --version falsch" >&2; exit 1; }
echo "Paket $(basename "$deb"): lintian ohne Fehler und Warnung, die installierten Programme laufen"

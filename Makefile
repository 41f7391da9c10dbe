# "make run" baut die Programme und startet den Planer im Demo-Arbeitsbereich,
# "make test" baut alles und führt alle Tests aus.
BUILD    ?= build
DEMO     ?= demo
PREFIX   ?= /usr/local
JOBS     ?= $(shell nproc)
GEN      := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)
# Weitere Schalter für cmake, z. B. CMAKE_OPTIONEN=-DVQ_WERROR=ON
CMAKE_OPTIONEN ?=
PROGRAMM ?= vq-plan

.PHONY: all programme run test bench fuzz demo install clean tidy formatierung abdeckung deb

all: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_OPTIONEN)

# Nur die Programme: dafür braucht es weder GoogleTest noch Google Benchmark.
programme: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target vq-programme

demo: programme
	$(BUILD)/programme/vq-arbeitsbereich --demo $(DEMO)

run: demo
	cd $(DEMO) && exec $(abspath $(BUILD))/programme/$(PROGRAMM)

# Ein Build ohne Tests (GoogleTest fehlte beim Konfigurieren) wird noch
# einmal konfiguriert: vielleicht ist es inzwischen installiert.
test: $(BUILD)/CMakeCache.txt
	@grep -q '^VQ_MIT_TESTS:INTERNAL=ON' $(BUILD)/CMakeCache.txt || cmake $(BUILD) >/dev/null
	@grep -q '^VQ_MIT_TESTS:INTERNAL=ON' $(BUILD)/CMakeCache.txt || { \
	  echo "make test braucht GoogleTest (Debian: libgtest-dev libgmock-dev) und tmux." >&2; exit 1; }
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 300

bench:
	cmake -S . -B build-bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DVQ_BENCH=ON -DVQ_TESTS=OFF $(CMAKE_OPTIONEN)
	@grep -q '^VQ_MIT_BENCH:INTERNAL=ON' build-bench/CMakeCache.txt || { \
	  echo "make bench braucht Google Benchmark (Debian: libbenchmark-dev)." >&2; exit 1; }
	cmake --build build-bench -j $(JOBS) --target vq_bench
	./build-bench/bench/vq_bench

# Jedes libFuzzer-Ziel FUZZZEIT Sekunden lang (clang nötig); neue Eingaben
# sammeln sich in build-fuzz/korpus/, der Startkorpus steht in fuzz/korpus/.
FUZZZEIT ?= 60
fuzz:
	CXX=clang++ cmake -S . -B build-fuzz $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_FUZZ=ON -DVQ_TESTS=OFF $(CMAKE_OPTIONEN)
	cmake --build build-fuzz -j $(JOBS)
	bash fuzz/alle-ziele.sh build-fuzz $(FUZZZEIT)

# Installiert Programme, Muster-SYSTEM.VQ und README nach $(PREFIX).
install: programme
	cmake --install $(BUILD) --prefix $(PREFIX)

# clang-tidy mit den Prüfungen aus .clang-tidy über alle Quellen des Builds
# (compile_commands.json); jeder Befund ist ein Fehler.
TIDY ?= $(firstword $(shell command -v run-clang-tidy $(sort $(notdir $(wildcard /usr/bin/run-clang-tidy-*))) 2>/dev/null))
tidy: $(BUILD)/CMakeCache.txt
	@test -n "$(TIDY)" || { echo "make tidy braucht clang-tidy (Debian: clang-tidy)." >&2; exit 1; }
	$(TIDY) -p $(BUILD) -j $(JOBS) -quiet -extra-arg=-Wno-unknown-warning-option >$(BUILD)/tidy.log 2>&1 \
	  || { grep -v '^clang-tidy\|^[0-9]* warnings\? generated' $(BUILD)/tidy.log >&2; exit 1; }
	@echo "clang-tidy: keine Befunde"

# Die Form des Quelltexts nach .clang-format, ohne etwas zu ändern.
formatierung:
	bash tests/formatierung.sh --immer

# Alle Tests mit gcov-Zählern; der Bericht steht in build-abdeckung/abdeckung/index.html.
abdeckung:
	cmake -S . -B build-abdeckung $(GEN) -DCMAKE_BUILD_TYPE=Debug -DVQ_ABDECKUNG=ON $(CMAKE_OPTIONEN)
	cmake --build build-abdeckung -j $(JOBS)
	find build-abdeckung -name '*.gcda' -delete
	ctest --test-dir build-abdeckung -j $(JOBS) --timeout 600 --output-on-failure
	mkdir -p build-abdeckung/abdeckung
	gcovr -r . --object-directory build-abdeckung -j $(JOBS) --exclude 'tests/' --exclude 'bench/' --exclude 'fuzz/' \
	  --exclude-throw-branches --html-details build-abdeckung/abdeckung/index.html --print-summary
	@echo "Bericht: build-abdeckung/abdeckung/index.html"

# Das Debian-Paket vq in build-deb/paket/ (Debian: dpkg-dev, fakeroot für
# den Besitzer root, lintian zum Prüfen); gebaut mit den Schaltern von
# dpkg-buildflags (Härtung) und für /usr.
deb:
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B build-deb $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	  -DVQ_PAKET=ON -DVQ_TESTS=OFF $(CMAKE_OPTIONEN)
	cmake --build build-deb -j $(JOBS)
	rm -f build-deb/paket/*.deb
	cd build-deb && fakeroot cpack -G DEB
	@ls build-deb/paket/*.deb

clean:
	rm -rf $(BUILD) build-bench build-san build-fuzz build-ohne-tests build-clang build-abdeckung build-deb

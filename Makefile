# Zwei Befehle: "make run" startet das Programm im Demo-Arbeitsbereich,
# "make test" baut alles und führt alle Tests aus.
BUILD  ?= build
JOBS   ?= $(shell nproc)
GEN    := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)
PROGRAMM ?= vq-plan

.PHONY: all run test bench fuzz demo clean

all: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 300

demo: all
	bash beispiel/demo-vorbereiten.sh $(BUILD) demo

run: demo
	cd demo && exec $(abspath $(BUILD))/programme/$(PROGRAMM)

bench:
	cmake -S . -B build-bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DVQ_BENCH=ON -DVQ_TESTS=OFF
	cmake --build build-bench -j $(JOBS) --target vq_bench
	./build-bench/bench/vq_bench

# Jedes libFuzzer-Ziel FUZZZEIT Sekunden lang (clang nötig); neue Eingaben
# sammeln sich in build-fuzz/korpus/, der Startkorpus steht in fuzz/korpus/.
FUZZZEIT ?= 60
fuzz:
	CXX=clang++ cmake -S . -B build-fuzz $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_FUZZ=ON -DVQ_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS)
	bash fuzz/alle-ziele.sh build-fuzz $(FUZZZEIT)

clean:
	rm -rf $(BUILD) build-bench build-san build-fuzz

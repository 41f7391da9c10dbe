# Zwei Befehle: "make run" startet das Programm im Demo-Arbeitsbereich,
# "make test" baut alles und führt alle Tests aus.
BUILD  ?= build
JOBS   ?= $(shell nproc)
GEN    := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)
PROGRAMM ?= vq-plan

.PHONY: all run test bench demo clean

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

clean:
	rm -rf $(BUILD) build-bench build-san

# `make run` builds and starts the game in play/; `make test` builds and runs every test.
BUILD  ?= build
PLAY   ?= play
JOBS   ?= $(shell nproc)
XVFB   := xvfb-run -a -s "-screen 0 1280x1024x24"
# The fuzz targets build apart, with clang and libFuzzer, beside the game's build.
FUZZ_BUILD   ?= $(BUILD)-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run test bench fuzz fuzz-build clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# Only the game and what it needs: a new player does not wait for the test programs.
run: configure
	@cmake --build $(BUILD) -j$(JOBS) --target quorvane-sector
	@scripts/prepare-play.sh $(PLAY)
	cd $(PLAY) && ../$(BUILD)/quorvane-sector

# Tests run without a display or a sound card: a private X server (Xvfb) gives
# them a real OpenGL window and SDL's dummy audio driver stands in for the card.
# The market fuzzing runs among the tests for ten seconds (its CTest entry).
test: build fuzz-build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy $(XVFB) ctest --output-on-failure -j$(JOBS)

bench: build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy $(XVFB) ./benchmarks

fuzz-build: deps
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || CC=clang CXX=clang++ cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)

# A minute of fuzzing the market file's reader, seeded with a new game's market.
fuzz: fuzz-build
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)

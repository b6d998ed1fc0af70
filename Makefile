# `make run` builds and starts the game in play/; `make test` builds and runs every
# test, in the plain build and again in the checked build (assertions on, AddressSanitizer
# and UndefinedBehaviorSanitizer; only the library and the tests).
BUILD  ?= build
CHECKED ?= $(BUILD)-asan
PLAY   ?= play
JOBS   ?= $(shell nproc)
XVFB   := xvfb-run -a -s "-screen 0 1280x1024x24"
# The fuzz targets build apart, with clang and libFuzzer, beside the game's build.
FUZZ_BUILD   ?= $(BUILD)-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build configure-checked build-checked run test test-plain test-checked soak soak-checked bench fuzz fuzz-build clean
.PHONY: test-builds run-tests-plain run-tests-checked

# Each build runs $(JOBS) jobs of its own; `make test` empties BUILD_JOBS so that its
# three builds take their jobs from one job server of $(JOBS) (see test-builds).
BUILD_JOBS ?= -j$(JOBS)

all: build

deps:
	@scripts/install-deps.sh

# The test path (as CI runs it) configures with every warning an error; `make run`
# and a developer's own configured build are left as they are. A build folder is
# configured once, so an existing CMakeCache.txt keeps its setting.
test test-builds test-plain test-checked fuzz-build fuzz: QV_WERROR ?= ON
WERROR_OPTION = -DQV_WERROR=$(or $(QV_WERROR),OFF)

# The plain build, also `make run`'s, compiles unit by unit, so an edit rebuilds only
# what it touches; the checked and the fuzz build compile the library in batches of
# units (QV_BATCH_LIBRARY): a third of the library's processor time.

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_OPTION)

build: configure
	+@cmake --build $(BUILD) $(BUILD_JOBS)

configure-checked: deps
	@test -f $(CHECKED)/CMakeCache.txt || cmake -S . -B $(CHECKED) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON -DQV_BATCH_LIBRARY=ON $(WERROR_OPTION)

build-checked: configure-checked
	+@cmake --build $(CHECKED) $(BUILD_JOBS)

# Only the game and what it needs: a new player does not wait for the test programs.
run: configure
	@cmake --build $(BUILD) -j$(JOBS) --target quorvane-sector
	@scripts/prepare-play.sh $(PLAY)
	cd $(PLAY) && ../$(BUILD)/quorvane-sector

# Tests run without a display or a sound card: a private X server (Xvfb) gives
# them a real OpenGL window and SDL's dummy audio driver stands in for the card.
# The market fuzzing runs among the plain build's tests for ten seconds (its CTest entry).
# The three builds are made at once, so one build's last links and slow units run
# beside the others' compiles, and then the plain and the checked tests run side
# by side, so the long tail of one (the checked build's slowest programs) runs
# beside the other's many short tests; each run's output is printed whole when it
# ends.
test:
	@$(MAKE) --no-print-directory test-builds QV_WERROR=$(QV_WERROR)
	@$(MAKE) --no-print-directory -j2 --output-sync=target run-tests-plain run-tests-checked

# The plain, the checked and the fuzz build under one job server of $(JOBS) jobs.
test-builds:
	@$(MAKE) --no-print-directory -j$(JOBS) BUILD_JOBS= QV_WERROR=$(QV_WERROR) build build-checked fuzz-build

# Every program runs its cases in a shuffled order, a fresh one each run
# (scripts/run-shuffled.sh draws it), and prints its seed first, so a case that
# reads what another left behind shows up in time. The order of a printed seed
# again: `make test QV_TEST_SEED=N` for every program, or for one,
# `QV_TEST_SEED=N scripts/run-shuffled.sh build/test_space`.
QV_TEST_SEED ?=
export QV_TEST_SEED

# The fast programs and the road tests (whole games played from the main menu) run
# side by side, one per core.
test-plain: build fuzz-build
	@$(MAKE) --no-print-directory run-tests-plain

run-tests-plain:
	cd $(BUILD) && SDL_AUDIODRIVER=dummy $(XVFB) ctest --output-on-failure -j$(JOBS)

# The checked build's tests need no X server: SDL's offscreen driver gives them the
# same OpenGL through EGL, and no window shares a pointer with another test's.
test-checked: build-checked
	@$(MAKE) --no-print-directory run-tests-checked

run-tests-checked:
	cd $(CHECKED) && env -u DISPLAY SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ctest --output-on-failure -j$(JOBS)

# The long road of the whole game played again and again (SOAK_LAPS laps, each a
# new run of the test program, about an hour in the plain build), each lap ending
# where the first did; `make soak-checked` plays it in the checked build.
SOAK_LAPS ?= 30
soak: build
	@scripts/soak.sh $(BUILD) $(SOAK_LAPS)

soak-checked: build-checked
	@scripts/soak.sh $(CHECKED) $(SOAK_LAPS) checked

bench: build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy $(XVFB) ./benchmarks

fuzz-build: deps
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || CC=clang CXX=clang++ cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BATCH_LIBRARY=ON $(WERROR_OPTION)
	+@cmake --build $(FUZZ_BUILD) $(BUILD_JOBS)

# A minute of fuzzing each file the game reads, each seeded from the shipped
# files (scripts/run-fuzz.sh says how).
fuzz: fuzz-build
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) market
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) bartender
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) companies
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) save
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) saveslot
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) applysave
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) options
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) namelists
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) basepictures
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) basemap
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) shiplayout
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) scene
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) questfile
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) questsource
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) compiledpictures
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) questpicture
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) picturefile
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) questevents
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) movie
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) snapshot
	@scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) scrambled

clean:
	rm -rf $(BUILD) $(CHECKED) $(FUZZ_BUILD)

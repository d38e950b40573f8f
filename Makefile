# Top-level entry points. Each one installs what is missing first (scripts/install-deps).
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_TSAN ?= build-tsan
BUILD_FUZZ ?= build-fuzz
BUILD_WIN32 ?= build-win32
BUILD_WIN64 ?= build-win64
FUZZ_SECONDS ?= 60
FUZZ_RUNS ?=
JOBS       ?= 2
CMAKE_ARGS ?=

.PHONY: all deps configure build demo demo-hsweep package package-reproducible package-check test test-asan test-tsan win32 test-win32 bench fuzz clean

all: build

deps:
	@scripts/install-deps

build: configure
	cmake --build $(BUILD) -j$(JOBS)

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

# The main job: the console on the stand-in printer, interactively. DEMO=hsweep opens the
# scanner's window instead. Only the demo's programs are built (not the tests and benchmarks),
# so a fresh clone reaches the console's menu in a third of the time of a whole build.
DEMO ?= tallyterm
ifeq ($(DEMO),hsweep)
demo: demo-hsweep
else
demo: configure
	cmake --build $(BUILD) -j$(JOBS) --target tallyterm tallysim
	scripts/demo $(BUILD)
endif

# The scanner's window on the loopback network (needs a display).
demo-hsweep: configure
	cmake --build $(BUILD) -j$(JOBS) --target hsweep
	scripts/demo-hsweep $(BUILD)

# Debian packages of the library, its development files, tallyterm, tallysim and the scanner,
# with their -dbgsym packages, built from debian/ by dpkg-buildpackage in a copy of the tree
# and collected into $(BUILD)/packages, then checked with lintian (scripts/package).
package: deps
	scripts/install-deps --package
	JOBS=$(JOBS) scripts/package $(BUILD)

# Two package builds in two folders give byte-identical packages.
package-reproducible: deps
	scripts/install-deps --package
	JOBS=$(JOBS) scripts/package-reproducible $(BUILD)

# The packages unpacked into a scratch folder (nothing is installed): each program's help, the
# manual pages, the completions, hardening-check on every program and the library, AppStream
# validation, and a C caller built against the development package talking to the unpacked
# tallysim (scripts/package-check).
package-check: package
	scripts/package-check $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(BUILD_ASAN) -DTALLY_SANITIZE=address -DTALLY_WITH_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(BUILD_ASAN) -j$(JOBS)
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j$(JOBS)

# The threaded tests under ThreadSanitizer. The console is single-threaded, so it is left out
# of this build.
test-tsan: deps
	cmake -S . -B $(BUILD_TSAN) -DTALLY_SANITIZE=thread -DTALLY_WITH_BENCH=OFF -DTALLY_WITH_TALLYTERM=OFF $(CMAKE_ARGS)
	cmake --build $(BUILD_TSAN) -j$(JOBS)
	ctest --test-dir $(BUILD_TSAN) --output-on-failure -j$(JOBS) -L threaded

# The Windows builds, cross-compiled with mingw-w64: the 32-bit one that ships (tallylink.dll,
# tally-exchange.exe) and a 64-bit one whose tests run natively under wine64.
win32:
	scripts/install-deps --win32
	cmake -S . -B $(BUILD_WIN32) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
	      -DTALLY_LINUX_BUILD_DIR=$(abspath $(BUILD))
	cmake --build $(BUILD_WIN32) -j$(JOBS)
	cmake -S . -B $(BUILD_WIN64) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	      -DTALLY_LINUX_BUILD_DIR=$(abspath $(BUILD))
	cmake --build $(BUILD_WIN64) -j$(JOBS)

# The Windows tests under wine, each build's in its own prefix; the stand-in printer they talk
# to is the Linux build's. Both builds' tests run, and either failing fails the target. The
# x86-64 build's run has an X server without a screen (scripts/with-xvfb) for the window tests.
test-win32: deps win32
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS) --target tallysim hsweep-cli hsweep_gui_main_window_test
	status=0; \
	scripts/with-xvfb ctest --test-dir $(BUILD_WIN64) --output-on-failure -j$(JOBS) || status=1; \
	ctest --test-dir $(BUILD_WIN32) --output-on-failure -j$(JOBS) || status=1; \
	exit $$status

bench: deps
	scripts/install-deps --bench
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS)
	scripts/bench $(BUILD)

# Every fuzz target (fuzz/) for FUZZ_SECONDS each (or until FUZZ_RUNS executions, when given
# and reached first), built with clang; fails on any finding.
fuzz: deps
	scripts/install-deps --fuzz
	JOBS=$(JOBS) FUZZ_RUNS=$(FUZZ_RUNS) scripts/fuzz $(BUILD_FUZZ) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_TSAN) $(BUILD_FUZZ) $(BUILD_WIN32) $(BUILD_WIN64)

# Two commands do everything on a fresh Debian machine:
#   make run   [APP=rosterpad|hallshow|orvane]   install what is missing, build, start a program
#   make test                                   install what is missing, build, run every test
#   make package                                build the Debian package build/orvane_*.deb
BUILD     ?= build
BUILD_TYPE ?= RelWithDebInfo
APP       ?= rosterpad
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
  CMAKE_FLAGS += -DORVANE_WERROR=ON
endif

.PHONY: all deps configure build test run package bench fuzz fuzz-smoke asan clean format format-check

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@scripts/run-app.sh $(BUILD)/bin $(APP)

# The Debian package of everything built, in $(BUILD)/.
package: build
	@cmake --build $(BUILD) --target package

# AddressSanitizer + UBSan build of the whole suite, in its own folder.
asan:
	@$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_FLAGS="$(CMAKE_FLAGS) -DORVANE_SANITIZE=ON"

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benches
	@scripts/run-benches.sh $(BUILD)

# libFuzzer targets with ASan + UBSan (clang), each run for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DORVANE_FUZZ=ON -DORVANE_GUI=OFF -DORVANE_TESTS=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) >/dev/null
	@scripts/run-fuzzers.sh build-fuzz/fuzz $(FUZZ_SECONDS)

# A few seconds per target: keeps the targets building and catches shallow faults.
fuzz-smoke:
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=5

clean:
	rm -rf build build-asan build-fuzz

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming the files, when any source differs from what clang-format makes of it.
format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

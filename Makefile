# Two commands do everything on a fresh Debian machine:
#   make run   [APP=rosterpad|hallshow|orvane]   install what is missing, build, start a program
#   make test                                   install what is missing, build, run every test
BUILD     ?= build
BUILD_TYPE ?= RelWithDebInfo
APP       ?= rosterpad
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
  CMAKE_FLAGS += -DORVANE_WERROR=ON
endif

.PHONY: all deps configure build test run bench fuzz asan clean format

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

# AddressSanitizer + UBSan build of the whole suite, in its own folder.
asan:
	@$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_FLAGS="$(CMAKE_FLAGS) -DORVANE_SANITIZE=ON"

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benches
	@scripts/run-benches.sh $(BUILD)/bin

clean:
	rm -rf build build-asan build-fuzz

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

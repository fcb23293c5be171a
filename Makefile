# The commands of the README: `make run`, `make view` and `make test`.
# BUILD_TYPE=Asan (the default) builds with the address and undefined-behaviour
# sanitizers; BUILD_TYPE=Release gives an optimized build in build/release.
BUILD_TYPE ?= Asan
BUILD_DIR ?= build/$(shell echo $(BUILD_TYPE) | tr A-Z a-z)
JOBS ?= $(shell nproc)
# make fuzz: how long, and on how many workers.
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= $(shell nproc)
# Every case five times, its table from the medians: on a shared machine one
# run of a paired ratio moves by a tenth or more (BENCH_ARGS= for one run).
BENCH_ARGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
# cmake runs make below this one; keep it from announcing every directory.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build test check-format format lint run view bench fuzz package clean

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

check-format:
	@bash scripts/format.sh --check

format:
	@bash scripts/format.sh

test: check-format build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target duvo-run
	@$(BUILD_DIR)/hosts/duvo-run/duvo-run --png atelier.png examples/atelier.lua
	@echo "duvo-run wrote $(CURDIR)/atelier.png"

# The example planning in a window of the screen, until it is closed (the
# graphics libraries' memory kept to the end is not reported as leaks).
view: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target duvo-view
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/screen/lsan.supp:print_suppressions=0 \
	  $(BUILD_DIR)/hosts/duvo-view/duvo-view examples/atelier.lua

lint: configure
	@JOBS=$(JOBS) bash scripts/lint.sh $(BUILD_DIR)

bench: deps
	@cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DDUVO_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS) --target duvo_bench
	@build/bench/bench/duvo_bench $(BENCH_ARGS)

# The fuzzer: a tree of its own built with clang (the Fuzz build type), then
# FUZZ_SECONDS of fuzzing on FUZZ_JOBS workers (scripts/fuzz.sh).
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target duvo_fuzz
	@bash scripts/fuzz.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The Debian package: a Release tree of its own configured for /usr, without
# the tests, packed by CPack (cmake/Package.cmake) into build/package/.
package: deps
	@cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF >/dev/null
	@cmake --build build/package -j $(JOBS)
	@cd build/package && cpack -G DEB >/dev/null
	@ls build/package/*.deb

clean:
	@rm -rf build

# The two commands of the README: `make run` and `make test`.
# BUILD_TYPE=Asan (the default) builds with the address and undefined-behaviour
# sanitizers; BUILD_TYPE=Release gives an optimized build in build/release.
BUILD_TYPE ?= Asan
BUILD_DIR ?= build/$(shell echo $(BUILD_TYPE) | tr A-Z a-z)
JOBS ?= $(shell nproc)
# cmake runs make below this one; keep it from announcing every directory.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build test check-format format lint run bench clean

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

lint: configure
	@JOBS=$(JOBS) bash scripts/lint.sh $(BUILD_DIR)

bench: deps
	@cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DDUVO_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS) --target duvo_bench
	@build/bench/bench/duvo_bench

clean:
	@rm -rf build

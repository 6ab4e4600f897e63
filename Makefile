# The two commands: `make run` and `make test`. Everything else is a helper.
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

FUZZ_SECONDS ?= 15
WALK_STEPS ?= 100000

.PHONY: all deps build run test check asan bench bench-records fuzz format clean package

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	@build/default/ui/planar-reliability

# The plain run, then the same tests under AddressSanitizer and UBSan.
test: build asan
	@ctest --preset default
	@ctest --preset asan

check: test

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

# The benchmarks are part of the build `make run` starts, so they measure what users run.
bench: build
	@scripts/run-benchmarks.sh build/default

# The record runs (the 15 x 15 grid's U, the 15 x 15 and 16 x 16 counts), each of many minutes.
bench-records: build
	@build/default/bench/record_bench

# Each fuzzer for FUZZ_SECONDS, from the committed seeds, then WALK_STEPS of the random walk
# through the window under ASan + UBSan; not part of `make test`.
fuzz: asan
	@scripts/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)
	@scripts/run-walk.sh build/asan $(WALK_STEPS)

# The Debian package of the optimised build, in build/package/.
package: build
	@cd build/default && cpack -G DEB -B ../package
	@ls build/package/*.deb

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build

# The two commands of the README, plus install and bench.
#   make run      build both images and run the example programs on each
#   make test     build everything and run the whole suite
#   make install  PREFIX=/usr/local (default)
#   make bench    build the benchmarks for tarn and its peers, run them
#                 under qemu-i386 and print the table (bench/run)
#   make fuzz     run each engine fuzzer for FUZZ_SECONDS (default 60)
#   make boot     boot Debian's i386 kernel with examples/init as process 1,
#                 once per image (scripts/boot)
BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all bootstrap build run test install bench fuzz boot clean

all: build

bootstrap:
	@sh scripts/bootstrap

$(BUILD)/Makefile: CMakeLists.txt | bootstrap
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=

build: bootstrap $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@sh scripts/run-examples $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

bench: build
	@sh bench/run $(BUILD)

boot: build
	@sh scripts/boot $(BUILD)

fuzz: bootstrap
	@sh scripts/fuzz $(BUILD)

clean:
	rm -rf $(BUILD)

# The project's commands. CMake does the building; see CMakePresets.json.

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
CTEST = ctest --output-on-failure --no-tests=error --timeout 180 --parallel $(JOBS)

.PHONY: build run test lint format sanitize fuzz screenshots bench packages clean

build: packages
	cmake --preset release
	cmake --build build --parallel $(JOBS)

run: build
	sandbox/run.py build/bin

test: build
	$(CTEST) --test-dir build

lint: build
	scripts/lint build

format: packages
	scripts/format

sanitize: packages
	cmake --preset sanitize
	cmake --build build/sanitize --parallel $(JOBS)
	$(CTEST) --test-dir build/sanitize

# FUZZ_SECONDS for each target; what they find lands in build/sanitize/fuzz/findings.
fuzz: packages
	cmake --preset sanitize
	cmake --build build/sanitize --parallel $(JOBS)
	scripts/fuzz build/sanitize

screenshots: build
	rm -rf build/screenshots
	$(CTEST) --test-dir build --tests-regex '^(screenshots|journeys)\.'

bench: build
	build/bench/veltora_bench build/bench.json

packages:
	@scripts/install-packages

clean:
	rm -rf build

# The everyday commands. The build itself is CMake's; see CMakePresets.json.

.PHONY: run test test-threads lint format bench setup clean
.NOTPARALLEL:

CTEST = ctest --output-on-failure --no-tests=error --parallel $$(nproc)

run: configure-release
	cmake --build build/release
	build/release/bin/mirel

test: configure-test
	cmake --build build/test
	$(CTEST) --test-dir build/test

lint: configure-test
	tools/lint.sh build/test

format: setup
	tools/lint.sh --format

bench: configure-release
	cmake --build build/release --target mirel-bench
	@build/release/bin/mirel-bench

configure-%: setup
	cmake --preset $* --log-level=WARNING

setup:
	@tools/setup.sh

clean:
	rm -rf build

# The everyday commands. The build itself is CMake's; see CMakePresets.json.

.PHONY: run sandbox install game test test-threads test-arm64 soak lint format bench setup setup-arm64 clean
.NOTPARALLEL:

CTEST = ctest --output-on-failure --no-tests=error --parallel $$(nproc)

# Where the local server listens.
PORT = 18443

SOAK_MINUTES ?= 10

SECRETS = build/sandbox/secrets
# The runtime as a game gets it, and the sample game built against that as any game is.
INSTALL = build/install
GAME = build/game

run: sandbox
	@tools/run_sandbox.sh $(PORT)

sandbox: game
	$(INSTALL)/bin/mirel-pack --secrets $(SECRETS) --generate-secrets --assets assets \
	    --app build/sandbox/app --api-url https://127.0.0.1:$(PORT) --res-url https://127.0.0.1:$(PORT)/content/ \
	    --content build/sandbox/content --module $(GAME)/libsample_game.so --app-version 1.0.0
	$(INSTALL)/bin/mirel-server --certificate-only --data build/sandbox/server --secret-file $(SECRETS)/api-secret \
	    --certificate $(SECRETS)/certificate.pem --key $(SECRETS)/certificate-key.pem

install: configure-release
	cmake --build build/release
	cmake --install build/release --prefix $(INSTALL)

game: install
	cmake -S sandbox/game -B $(GAME) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=$(CURDIR)/$(INSTALL) \
	    --log-level=WARNING
	cmake --build $(GAME)

test: configure-test
	cmake --build build/test
	$(CTEST) --test-dir build/test

# Every test, under ThreadSanitizer: nearly all of them start a thread, be it the preference writer, the packages'
# courier, the local server, the TLS link or a child process, and a narrower choice would miss the next one.
test-threads: configure-threads
	cmake --build build/threads
	$(CTEST) --test-dir build/threads

# Adds an architecture to the machine, so it is no part of `test`.
test-arm64: setup-arm64 configure-arm64
	cmake --build build/arm64
	$(CTEST) --test-dir build/arm64

# Random stories of the whole app under faults. SOAK_SEED=N names the first seed.
soak: configure-test
	cmake --build build/test --target soak_tests
	SOAK_MINUTES=$(SOAK_MINUTES) SOAK_SEED=$(SOAK_SEED) build/test/bin/soak_tests \
	    --gtest_filter='LongSoakTest.*'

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

setup-arm64:
	@tools/setup_arm64.sh

clean:
	rm -rf build

# Quandrix: `make play` starts the game in a window, `make test` runs every test headless.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build
# Extra options for the desktop and ThreadSanitizer trees (CI: -DQX_LINE_TABLES_ONLY=ON).
QX_CMAKE_ARGS ?=
export QX_CMAKE_ARGS

.PHONY: deps build play test bench soak fuzz tsan clean web serve-web test-web bench-web web-profile

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake --preset default $(QX_CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

play: build
	@./$(BUILD)/quandrix

test: build
	@cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j$(JOBS)

bench: build
	@cmake --build $(BUILD) -j$(JOBS) --target benches
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$$b"; done
	@bash bench/walkthrough.sh $(BUILD)
	@bash bench/startup.sh $(BUILD)
	@bash bench/still_frames.sh $(BUILD)
	@bash bench/locked_store.sh $(BUILD)
	@python3 bench/deep_scene.py $(BUILD)

SEED ?= 1
FUZZ_SECONDS ?= 600

# Long runs: 1000 kills of the store, a kill at every sync of a gift and a skip, the damaged-store cases, a long monkey pass, and the
# sanitized monkey (clang build in build-fuzz).
soak: build
	@python3 tools/killtest/killtest.py --exe $(BUILD)/quandrix --work $(BUILD)/soak/kill --kills 1000 --seed $(SEED)
	@python3 tools/killtest/killtest.py --exe $(BUILD)/quandrix --work $(BUILD)/soak/kill-sync --at-every-sync $(BUILD)/tools/qx_sync_kill.so
	@python3 tools/killtest/damage.py --exe $(BUILD)/quandrix --work $(BUILD)/soak/damage --seed $(SEED)
	@SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bash tests/reliability/monkey.sh $(BUILD)/quandrix $(BUILD)/soak/monkey 120 $(SEED)
	@QX_SANITIZED_CI=1 SEED=$(SEED) SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bash tests/reliability/sanitized.sh $(CURDIR) $(CURDIR)/build-fuzz 0 120

# Every loader's fuzz target for FUZZ_SECONDS each (clang build in build-fuzz).
fuzz: deps
	@QX_SANITIZED_CI=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bash tests/reliability/sanitized.sh $(CURDIR) $(CURDIR)/build-fuzz $(FUZZ_SECONDS) 0

# The store's writer, the sound worker and the start-up worker under ThreadSanitizer (build-tsan).
tsan: deps
	@bash tests/reliability/tsan.sh $(CURDIR) $(JOBS)

# The browser build in build-web, its static folder build-web/site (Debian's emscripten; the
# libraries are built from Debian's sources once per machine, kept in ~/.cache/quandrix-web and
# linked as build-web/deps). `make serve-web` serves the folder; WEB_HOST=0.0.0.0 HTTPS=1 lets a
# phone on the same network play it.
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
web:
	@bash tools/web/install-tools.sh
	@JOBS=$(JOBS) bash tools/web/build-deps.sh
	@. tools/web/env.sh && cmake --preset web >/dev/null && cmake --build build-web -j$(JOBS)

serve-web:
	@python3 tools/web/serve.py --dir build-web/site --host $(WEB_HOST) --port $(WEB_PORT) $(if $(HTTPS),--https)

# The game in headless Chromium: start screen, level 1, saves across a reload, shake, orientation,
# two fingers. Not part of `make test` (the web libraries take minutes to build the first time).
test-web: web
	@bash tests/web/run.sh

# Download size, page load to first frame and the falling apples' frame times in Chromium.
bench-web: web
	@bash bench/web.sh

# The functions the program's second part takes (tools/web/later-funcs.txt), listed anew from a start
# played in Chromium; commit the list with the change that needs it.
web-profile: web
	@JOBS=$(JOBS) bash tools/web/profile.sh

# The web libraries (the cache build-web/deps links to) are kept: they take minutes to build.
clean:
	@rm -rf $(BUILD) build-debug build-asan build-fuzz build-tsan
	@[ ! -d build-web ] || find build-web -mindepth 1 -maxdepth 1 ! -name deps -exec rm -rf {} +

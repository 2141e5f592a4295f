# Quandrix: `make play` starts the game in a window, `make test` runs every test headless.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD ?= build

.PHONY: deps build play test bench soak fuzz clean

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

play: build
	@./$(BUILD)/quandrix

test: build
	@cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j$(JOBS)

bench: build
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

clean:
	@rm -rf $(BUILD) build-debug build-asan build-fuzz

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

clean:
	@rm -rf $(BUILD) build-debug build-asan build-fuzz

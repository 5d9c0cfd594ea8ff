.PHONY: all run test sanitize soak bench format lint setup clean

all: setup
	@PRESET=release scripts/build pelanor pelanor-content pelanor-server

run: all
	@build/release/pelanor $(ARGS)

test: setup
	@PRESET=dev scripts/build
	@build/dev/pelanor-content check
	@PRESET=dev scripts/test

sanitize: setup
	@PRESET=sanitize scripts/build
	@PRESET=sanitize TEST_TIMEOUT=1200 scripts/test

soak: setup
	@PRESET=release scripts/build
	@PRESET=release TEST_TIMEOUT=3600 scripts/test '*Soak*'

bench: setup
	@PRESET=release scripts/build pelanor-bench
	@build/release/pelanor-bench $(ARGS)

format: setup
	@scripts/format --all

lint: setup
	@scripts/check-layers
	@scripts/tidy

setup:
	@scripts/setup

clean:
	rm -rf build

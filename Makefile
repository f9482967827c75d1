# The two commands a newcomer needs:
#   make run    installs what is missing, builds, and starts Kalvori here
#   make test   the same set-up, then every test, headless
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test screenshots install package clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/kalvori

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

screenshots: build
	cmake --build $(BUILD) --target kalvori-screenshots -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/kalvori-screenshots docs/screenshots

# The installed program, its desktop entry, icon and metadata (prefix /usr/local).
install: build
	cmake --install $(BUILD)

# A Debian package in $(BUILD)/, dependencies computed from the binary.
package: build
	@scripts/install-deps extra
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)

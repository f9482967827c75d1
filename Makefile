# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Kalvori developers
#
# The two commands a newcomer needs:
#   make run    installs what is missing, builds, and starts Kalvori here
#   make test   the same set-up, then every test, headless
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure program build run test test-orca test-sanitize fuzz bench screenshots install uninstall package clean

all: build

# Which set of packages scripts/install-deps puts in place (make package asks for less).
DEPS_GROUP ?=
deps:
	@scripts/install-deps $(DEPS_GROUP)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The program and its documents alone, for run, install and package.
program: configure
	cmake --build $(BUILD) --target kalvori kalvori-docs -j $(JOBS)

# Everything, the test programs too.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: program
	./$(BUILD)/kalvori

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Orca, run headless, as a user hears Kalvori. Orca keeps one instance per user and stops
# any other when it starts, so this check runs alone rather than among the parallel tests.
test-orca: build
	@scripts/install-deps orca
	/usr/bin/python3 tests/tst_orca.py $(BUILD)/kalvori

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer; the first
# report fails the test that caused it. tests/lsan.supp names the leaks that are other
# libraries' own.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKALVORI_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen \
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -E '^packaging$$'

# Each fuzz target for FUZZ_SECONDS seconds (clang's libFuzzer).
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz
fuzz:
	@scripts/install-deps
	@scripts/install-deps extra
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKALVORI_FUZZ=ON -DKALVORI_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	scripts/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Benchmarks of the calendar, the settings file, the windows' loads and the handlers, in an
# optimised build of their own; bench/startup compares the start-up with the toolkit's.
BENCH_BUILD ?= build-bench
bench:
	@scripts/install-deps
	@scripts/install-deps extra
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKALVORI_BENCH=ON -DKALVORI_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./$(BENCH_BUILD)/bench/bench_calendar
	./$(BENCH_BUILD)/bench/bench_windows

screenshots: build
	cmake --build $(BUILD) --target kalvori-screenshots -j $(JOBS)
	QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= ./$(BUILD)/kalvori-screenshots docs/screenshots

# The installed program, its desktop entry, icon, metadata and manual page (prefix
# /usr/local), as make built them: run as root (sudo make install), it builds nothing and
# installs no package, and what it writes into the build tree goes to the tree's owner, so
# that no file there is left to root. The list of what was installed is kept apart from
# CMake's own, which every later install or package build overwrites, so that uninstall
# removes exactly these.
install:
	@[ -x $(BUILD)/kalvori ] && [ -f $(BUILD)/doc/kalvori.1.gz ] && [ -f $(BUILD)/cmake_install.cmake ] \
	  || { echo "make install: nothing built to install; run make first, then sudo make install" >&2; exit 1; }
	cmake --install $(BUILD)
	cp $(BUILD)/install_manifest.txt $(BUILD)/installed-files.txt
	@if [ "$$(id -u)" = 0 ]; then chown --reference=$(BUILD) $(BUILD)/install_manifest.txt $(BUILD)/installed-files.txt; fi

uninstall:
	scripts/uninstall $(BUILD)/installed-files.txt

# The Debian package, built from debian/ as the distribution builds it (dpkg-buildpackage,
# from a copy of the tree): $(BUILD)/kalvori_VERSION_ARCH.deb, its -dbgsym package and the
# source package beside them.
package: DEPS_GROUP = package
package: deps
	JOBS=$(JOBS) scripts/build-package $(BUILD)

clean:
	rm -rf $(BUILD)

# The two commands of the README, and a few more. Each bootstraps the Debian packages first:
# `make run` only what building and running need, the targets below that test or measure also
# the test tools, which the build then takes in.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
# Every build and script the targets call takes its jobs from here.
export JOBS ?= $(shell nproc)
TOOLS :=
test test-sanitize fuzz bench bench-build screenshot pictures-sheet docs-pictures: TOOLS := test

.PHONY: all bootstrap configure build run test test-sanitize fuzz screenshot clean \
        package install-user uninstall-user bench bench-build pictures-sheet docs-pictures test-windows windows \
        windows-screenshot windows-setup

all: build

bootstrap:
	@scripts/bootstrap $(TOOLS)

configure: bootstrap
	@cmake --preset $(PRESET) -DLUMERATA_BUILD_TESTS=$(if $(TOOLS),ON,OFF) -DLUMERATA_BUILD_BENCH=OFF >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/lumerata

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The program against floors measured in the same run; one line per goal. RUNS=15 by default.
bench: bench-build
	@bench/run.sh build/bench $(RUNS)

# The benchmarks have a build of their own, build/bench: the other builds need no Google Benchmark.
bench-build: bootstrap
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)

# Every test, the windows' included, built with ASan + UBSan; leak suppressions in the preset.
test-sanitize: bootstrap
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS (scripts/fuzz's default unless given), or only
# FUZZ_TARGETS (e.g. jpeg).
# The week pictures of this build seed the picture target.
fuzz: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target week_data
	@scripts/fuzz "$(FUZZ_SECONDS)" build/fuzz $(BUILD_DIR)/bin/Data/Img

clean:
	rm -rf build

# SCALE=1.5 takes them as on a 144 dpi screen, into build/screenshots/scale-1.5.
screenshot: build
	@SCALE=$(SCALE) scripts/screenshot $(BUILD_DIR)/bin build/screenshots$(if $(SCALE),/scale-$(SCALE)) $(SCREENSHOT_DATE)

# Every week picture the build drew, in week order, 7 to a row, on one sheet as
# build/screenshots/week-pictures.png, and the same at twice the resolution as week-pictures@2x.png.
pictures-sheet: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target week_data
	@mkdir -p build/screenshots
	@for suffix in "" @2x; do \
	    sheet=build/screenshots/week-pictures$$suffix.png; \
	    (cd $(BUILD_DIR)/bin/Data/Img && montage $$(ls | grep -E "^[0-9]+$$suffix\.jpg$$" | sort -n) \
	        -tile 7x -geometry +4+4 -background '#d4d0c8' $(CURDIR)/$$sheet) && echo $$sheet || exit 1; \
	done

# The README's picture of weeks 12, 24 and 36, from this build's pictures.
docs-pictures: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target week_data
	@montage $(foreach w,12 24 36,$(BUILD_DIR)/bin/Data/Img/$(w).jpg) \
	    -tile 3x -geometry +4+4 -background '#d4d0c8' docs/week-pictures.png && echo docs/week-pictures.png

# The portable archive of the installed folder (.tar.gz, .zip on Windows) in $(BUILD_DIR).
package: build
	@cd $(BUILD_DIR) && cpack

# For this user only: ~/.local/opt/lumerata, a launcher in ~/.local/bin, menu entry and icons.
install-user: build
	@scripts/install-user $(BUILD_DIR)

# Keeps the stored date (prog.conf) unless PURGE=1.
uninstall-user:
	@scripts/uninstall-user $(if $(filter 1,$(PURGE)),--purge)

# The Windows targets are steps of scripts/windows/run, each written once there.
# core/ and config/ tests built for Windows and run under Wine; then the program's smoke test and
# its setup's install, update and uninstall under Wine when the Windows Qt is already built (make
# windows builds it once).
test-windows:
	@scripts/windows/run test

# build/windows/lumerata-<version>-windows-amd64.zip, with the Data folder of build/release; the
# first run builds Qt for Windows (about half an hour), later runs reuse it.
windows:
	@scripts/windows/run program

# build/windows/lumerata-<version>-setup.exe beside the zip: a per-user setup with NSIS.
windows-setup:
	@scripts/windows/run setup

# The three windows of lumerata.exe under Wine, into build/screenshots/windows.
windows-screenshot:
	@scripts/windows/run screenshot $(SCREENSHOT_DATE)

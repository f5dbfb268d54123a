# Front door of the build. `make deps` once on a fresh Debian machine, then any target.

BUILD       ?= build
BUILD_ASAN  ?= build-asan
BUILD_BENCH ?= build-bench
BUILD_FUZZ  ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS        ?= $(shell nproc)
CMAKE_GEN   := -G Ninja

# Every Debian package the build, the tests, the benchmarks and the running program need.
DEB_PACKAGES := build-essential cmake ninja-build pkg-config \
                libcsv-dev \
                libsdl2-image-dev \
                libgtest-dev libgmock-dev libbenchmark-dev \
                qt6-base-dev qt6-charts-dev libqt6opengl6-dev libsqlite3-dev libzip-dev liblmdb-dev libcrypt-dev \
                libxml2-dev libzint-dev poppler-utils libxlsxwriter-dev qt6-image-formats-plugins \
                libcurl4-openssl-dev libgmime-3.0-dev shared-mime-info python3-aiosmtpd openssl \
                libsecret-1-dev gnome-keyring dbus-daemon \
                postgresql-15 postgresql-client libpq-dev \
                fonts-dejavu-core adwaita-icon-theme xdg-utils ccache mold qt6-translations-l10n clang-format \
                xvfb openbox xdotool imagemagick x11-utils x11-xkb-utils \
                python3 iso-codes unicode-cldr-core
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
# The npm packages whose data the build converts (La Poste's postal codes and towns), kept in
# NPM_PREFIX where the build reads them. Debian's npm comes only where no npm is installed.
NPM_PACKAGES := codes-postaux@4.1.2
NPM_PREFIX   := deps/npm

# Installs the packages named in $(1) that are missing; does nothing when all are there.
define install_missing
	@missing="$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done)"; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	else echo "All needed packages are installed."; fi
endef

# intercept_tls_get_addr=0: the program the journeys start loads libjpeg (thread-local storage)
# through Qt's image plugin; on one heap layout in about a hundred this sanitizer runtime takes
# a chunk header for glibc's block header, records a range of some 32 GiB and its leak check
# dies reading it. The test programs set the same in tests/support/SanitizerDefaults.cpp.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:intercept_tls_get_addr=0 \
                 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: deps fuzz-deps build test-build test bench-build run gallery bench fuzz-build fuzz fuzz-check clean

deps:
	$(call install_missing,$(DEB_PACKAGES))
	@command -v npm >/dev/null 2>&1 || { apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm; }
	npm install --prefix $(NPM_PREFIX) --no-save --no-audit --no-fund $(NPM_PACKAGES)

fuzz-deps:
	$(call install_missing,$(FUZZ_PACKAGES))

# The optimised build of everything: the program, the gallery, the tests and the benchmarks.
$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARLENIX_BENCH=ON

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The sanitizer build every test runs on.
test-build:
	cmake -S . -B $(BUILD_ASAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTARLENIX_SANITIZE=ON \
	    -DTARLENIX_LIBRARY_KIND=SHARED
	cmake --build $(BUILD_ASAN) -j $(JOBS)

test: test-build
	cd $(BUILD_ASAN) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

run: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target tarlenix
	TARLENIX_PICTURE=$(BUILD)/tarlenix.png ./$(BUILD)/shell/tarlenix

# PNG pictures of the windows built so far, drawn off-screen at a fixed size, for review.
gallery: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target gallery
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/gallery/gallery $(BUILD)/gallery
	@echo "Pictures written to $(BUILD)/gallery"

bench:
	cmake -S . -B $(BUILD_BENCH) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTARLENIX_TESTS=OFF -DTARLENIX_BENCH=ON
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	@for b in $$(find $(BUILD_BENCH)/bench -type f -name '*_bench' -perm -u+x | sort); do echo "== $$b"; $$b; done

# Cold build and test times of a clean clone of HEAD at JOBS jobs, compiler cache off.
bench-build:
	tools/bench-build $(JOBS)

# The fuzz targets, built with clang's libFuzzer in BUILD_FUZZ. Needs clang-14 and
# libclang-rt-14-dev (fuzz-deps installs them).
fuzz-build: fuzz-deps
	cmake -S . -B $(BUILD_FUZZ) $(CMAKE_GEN) -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARLENIX_TESTS=OFF -DTARLENIX_SANITIZE=ON -DTARLENIX_FUZZ=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzz_targets

# Runs each fuzz target FUZZ_SECONDS seconds from its corpus (fuzz/<name>/corpus, kept in the
# repository) into a scratch folder; $(1): what follows each run.
define run_fuzzers
	@for f in $$(find $(BUILD_FUZZ)/fuzz -maxdepth 1 -type f -name '*_fuzz' | sort); do \
	    name=$$(basename $$f _fuzz); dict=fuzz/$$name/$$name.dict; scratch=$(BUILD_FUZZ)/new-$$name; \
	    dictarg=$$( [ -f $$dict ] && echo -dict=$$dict ); \
	    echo "== $$name"; rm -rf $$scratch; mkdir -p $$scratch; \
	    $$f -max_total_time=$(FUZZ_SECONDS) -max_len=256 $$dictarg $$scratch fuzz/$$name/corpus || exit 1; \
	    $(1) \
	done
endef

# Grows each fuzz target's corpus: only the inputs the run found that add coverage are merged
# into the corpus. `make test` replays every corpus.
fuzz: fuzz-build
	$(call run_fuzzers,$$f -set_cover_merge=1 fuzz/$$name/corpus $$scratch || exit 1;)

# A short run of every fuzz target that leaves the corpora as they are (continuous integration).
fuzz-check: FUZZ_SECONDS = 5
fuzz-check: fuzz-build
	$(call run_fuzzers,)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_BENCH) $(BUILD_FUZZ)

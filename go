#!/usr/bin/env bash
# One entry point for setting up, building, testing and running the system on
# Debian 12. Usage:
#   ./go run     build the programs and the demo installation and start
#                Plenora2012 from it
#   ./go test    build everything and run every test, under AddressSanitizer
#                and UBSan (what CI runs)
#   ./go asan    the same as ./go test
#   ./go bench   build and run the benchmarks under bench/
#   ./go build   install missing packages and build
#   ./go setup   install missing Debian packages only
#   ./go paper   render the first page of every filled output kind into docs/paper
#   ./go screenshots  write the screenshots docs/ shows, as the tests draw them
#   ./go fuzz [seconds]  run each fuzz target of tests/fuzz that long (default 60)
#   ./go format        format every tracked C++ file with .clang-format
#   ./go format-check  list the tracked C++ files that ./go format would change
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD=${PLENORA_BUILD_DIR:-$ROOT/build}
JOBS=${PLENORA_JOBS:-$(nproc)}
# The package manager's list of installed packages (its status file): a change
# there configures and builds again.
DPKG_STATUS=${PLENORA_DPKG_STATUS:-/var/lib/dpkg/status}
# Let ccache reuse objects built from another clone of the repository (CI
# builds a fresh clone in another folder).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# Sources compile against precompiled headers (cmake/PlenoraPrecompiledHeaders.cmake),
# which ccache caches only with these.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
# A miss costs the compile only: the compiler's own dependency file, not a
# second run of the preprocessor, tells ccache what the source included.
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}

# With PLENORA_PHASE_LOG set, each phase appends "name seconds [note]" to that
# file (bench/ci-time reads it).
phase() { # $1 name, rest: the command
    local name=$1 start rc=0
    shift
    start=$(date +%s)
    "$@" || rc=$?
    if [ -n "${PLENORA_PHASE_LOG:-}" ]; then
        echo "$name $(( $(date +%s) - start ))${PHASE_NOTE:+ $PHASE_NOTE}" >> "$PLENORA_PHASE_LOG"
    fi
    PHASE_NOTE=
    return $rc
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

setup() {
    # One dpkg-query for the whole list (a query per package cost most of a
    # start with nothing to build). A package it does not know is missing; it
    # names packages without their architecture, so "name:arch" in the list is
    # looked up by its name.
    local wanted=() missing=() pkg
    declare -A installed=()
    while read -r pkg; do
        [ -z "$pkg" ] && continue
        case "$pkg" in \#*) continue ;; esac
        wanted+=("$pkg")
    done < install/debian-packages.txt
    [ ${#wanted[@]} -eq 0 ] && return 0
    while read -r pkg status; do
        [ "$status" = "install ok installed" ] && installed[$pkg]=1
    done < <(dpkg-query -W -f='${Package}\t${Status}\n' "${wanted[@]}" 2> /dev/null || true)
    for pkg in "${wanted[@]}"; do
        [ -n "${installed[${pkg%%:*}]:-}" ] || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# What a configure of the tree reads besides the CMake files, which the build
# watches itself: the names of the files (a folder's CMakeLists.txt or a source
# that appears), which sources declare Qt's meta-objects (cmake/PlenoraAutomoc.cmake
# decides there which targets run moc), the installed packages and the options.
# Printed as one digest; nothing when the folder is no git checkout.
configure_key() { # the cmake options
    git rev-parse --is-inside-work-tree > /dev/null 2>&1 || return 0
    {
        printf '%s\n' "$@"
        git ls-files -co --exclude-standard
        git grep -l --untracked -E 'Q_OBJECT|Q_GADGET|Q_NAMESPACE' -- '*.cpp' '*.h' || true
        stat -c '%Y %s' "$DPKG_STATUS" 2> /dev/null || true
    } | sha1sum | cut -d' ' -f1
}

configure() { # $1 build dir, rest: cmake options
    local dir=$1; shift
    mkdir -p "$dir"
    # CI builds treat every compiler warning as an error.
    if [ "${CI:-}" = true ]; then set -- "$@" -DPLENORA_WARNINGS_AS_ERRORS=ON; fi
    # clang (install/debian-packages.txt) builds both trees: with its
    # precompiled headers it compiles the sources three to four times faster
    # than GCC. PLENORA_CXX names another compiler (g++ builds too, without them).
    local cxx=${PLENORA_CXX:-clang++}
    if command -v "$cxx" > /dev/null; then
        local cc=${PLENORA_CC:-$([ "$cxx" = clang++ ] && echo clang || echo "${cxx/++/cc}")}
        set -- "$@" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc"
    fi
    # A tree configured from the same files, packages and options is left to
    # the build, which configures again itself when a CMake file changed.
    local key
    key=$(configure_key "$@")
    if [ -n "$key" ] && [ -f "$dir/build.ninja" ] && [ "$(cat "$dir/configure.key" 2> /dev/null)" = "$key" ]; then
        return 0
    fi
    rm -f "$dir/configure.key"
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > "$dir/configure.log" 2>&1 \
        || { cat "$dir/configure.log"; return 1; }
    if [ -n "$key" ]; then echo "$key" > "$dir/configure.key"; fi
}

build() {
    phase setup setup
    phase configure configure "$BUILD"
    phase build cmake --build "$BUILD" -j "$JOBS"
}

# The GoogleTest cases the last ctest run of build folder $1 ran.
cases_run() {
    grep -ho '^\[==========\] [0-9]* tests\? from .* ran' "$1/Testing/Temporary/LastTest.log" 2>/dev/null \
        | awk '{ n += $2 } END { print n + 0 }'
}

run_tests() { # $1 build dir, $2 phase name
    local rc=0 tmp
    # The tests' temporary folders (installations, workbooks, SQLCipher files
    # and their journals) go to memory when the machine has a tmpfs: every
    # database a test writes syncs its journal, which on a disk is most of the
    # run's waiting.
    tmp=$(mktemp -d "${PLENORA_TEST_TMP:-/dev/shm}/plenora-tests.XXXXXX" 2>/dev/null) \
        || tmp=$(mktemp -d "${TMPDIR:-/tmp}/plenora-tests.XXXXXX")
    chmod 755 "$tmp"
    (cd "$1" && TMPDIR=$tmp QT_QPA_PLATFORM=offscreen ctest -j "$JOBS" --output-on-failure --timeout 1500) || rc=$?
    rm -rf "$tmp"
    PHASE_NOTE="$(cases_run "$1") cases"
    return $rc
}

# ./go run with nothing to build starts the program at once: $BUILD/run.stamp,
# written when a build of the run's targets succeeded, proves that nothing it
# was built from changed since. Its time is the moment that build began (a
# file changed while it ran counts as changed); it holds the options the build
# ran with. The run is fresh when no file or folder of the tree (the build
# folders and .git aside) has changed its status since (an edit, a new, moved
# or deleted file, a checkout: anything that moves a file's ctime, which no
# tool can set back), the installed packages have not changed, the options are
# the same and the run's outputs are there. Anything else builds as before.
RUN_OUTPUTS=(bin/Plenora2012 bin/OTHER/Quorin bin/permset bin/MDB/System/System.mdb install/demo_install.stamp)

run_options() {
    printf '%s\n' "build=$BUILD" "ci=${CI:-}" "cxx=${PLENORA_CXX:-}" "cc=${PLENORA_CC:-}"
}

run_is_fresh() {
    local stamp=$BUILD/run.stamp out changed
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(run_options)" ] || return 1
    for out in "${RUN_OUTPUTS[@]}"; do
        [ -e "$BUILD/$out" ] || return 1
    done
    changed=$(find "$ROOT" \( -path "$ROOT/.git" -o -path "$ROOT/build" -o -path "$ROOT/build-*" -o -path "$BUILD" \) \
        -prune -o -cnewer "$stamp" -print -quit 2> /dev/null) || return 1
    [ -z "$changed" ] || return 1
    if [ -e "$DPKG_STATUS" ]; then
        changed=$(find "$DPKG_STATUS" -cnewer "$stamp" 2> /dev/null) || return 1
        [ -z "$changed" ] || return 1
    fi
    return 0
}

cpp_files() {
    git ls-files -z -- '*.cpp' '*.h'
}

cmd=${1:-build}
case "$cmd" in
    setup) setup ;;
    format)
        setup
        cpp_files | xargs -0 -r clang-format -i --style=file
        ;;
    format-check)
        setup
        cpp_files | xargs -0 -r clang-format --dry-run --Werror --style=file
        ;;
    build) build ;;
    test | asan)
        # One build serves every test run: the tests are built once, with
        # AddressSanitizer and UndefinedBehaviorSanitizer, and run once, so a
        # memory or undefined-behaviour fault fails the test that meets it. The
        # plain tree (./go build, run, bench) is the program as it is shipped.
        phase setup setup
        phase configure configure "$BUILD-asan" -DPLENORA_SANITIZE=ON -DPLENORA_BENCH=ON
        # The build runs the sanitized template and installation tools; like the
        # tests they run without leak detection (libraries such as fontconfig
        # keep process-wide caches that are never freed).
        ASAN_OPTIONS=detect_leaks=0 phase build cmake --build "$BUILD-asan" -j "$JOBS"
        # A quarantine of 64 MB in place of 256 (freed memory is held back from
        # reuse so that a use after free is caught): with the default one the
        # allocator keeps mapping fresh pages, which took half of the tests'
        # processor time.
        ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=64 UBSAN_OPTIONS=print_stacktrace=1 \
            phase test run_tests "$BUILD-asan"
        ;;
    paper)
        # The paper as LibreOffice prints it: the layout checks (the real-client
        # suites whose entries are named ...Layout...) leave each written workbook
        # in a folder, and the first page of each is rendered into docs/paper.
        phase setup setup
        phase configure configure "$BUILD-asan" -DPLENORA_SANITIZE=ON -DPLENORA_BENCH=ON
        ASAN_OPTIONS=detect_leaks=0 phase build cmake --build "$BUILD-asan" -j "$JOBS"
        paper=$(mktemp -d "${TMPDIR:-/tmp}/plenora-paper.XXXXXX")
        mkdir "$paper/tmp"
        # A layout check that fails still leaves its workbook: the paper shows the fault,
        # and the run ends with the checks' status.
        checks=0
        (cd "$BUILD-asan" && PLENORA_PAPER_DIR=$paper TMPDIR=$paper/tmp QT_QPA_PLATFORM=offscreen \
            ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=64 \
            ctest -j "$JOBS" -L real-client -R "[Ll]ayout" --output-on-failure) || checks=$?
        /usr/bin/python3 tests/support/render_paper.py "$paper" docs/paper
        rm -rf "$paper"
        exit $checks
        ;;
    screenshots)
        # ./go screenshots: the screenshots of the forms, dialogs and boxes that
        # docs/ shows, as the tests draw them. A test run writes them into the
        # build tree (tests/support/DocsScreenshot.h); here every entry that needs
        # no real client runs with PLENORA_DOCS_SCREENSHOTS naming a folder of
        # this run, and what the tests wrote there is copied into docs/.
        phase setup setup
        phase configure configure "$BUILD-asan" -DPLENORA_SANITIZE=ON -DPLENORA_BENCH=ON
        ASAN_OPTIONS=detect_leaks=0 phase build cmake --build "$BUILD-asan" -j "$JOBS"
        shots=$(mktemp -d "${TMPDIR:-/tmp}/plenora-screenshots.XXXXXX")
        mkdir "$shots/png" "$shots/tmp"
        (cd "$BUILD-asan" && PLENORA_DOCS_SCREENSHOTS=$shots/png TMPDIR=$shots/tmp QT_QPA_PLATFORM=offscreen \
            ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=64 \
            ctest -j "$JOBS" -LE real-client --output-on-failure)
        cp "$shots"/png/*.png docs/
        echo "$(ls "$shots"/png | wc -l) screenshots copied into docs/"
        rm -rf "$shots"
        ;;
    fuzz)
        # The fuzz targets in a tree of their own, whose code is instrumented for
        # libFuzzer's coverage besides the sanitizers; each starts from the seeds the
        # tests write and from what its earlier runs kept (build-fuzz/fuzz/corpus).
        seconds=${2:-60}
        phase setup setup
        phase configure configure "$BUILD-fuzz" -DPLENORA_SANITIZE=ON -DPLENORA_FUZZ=ON -DPLENORA_BENCH=OFF
        ASAN_OPTIONS=detect_leaks=0 phase build cmake --build "$BUILD-fuzz" -j "$JOBS" --target fuzz_targets
        export ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=64 UBSAN_OPTIONS=print_stacktrace=1
        PLENORA_FUZZ_SEEDS=$BUILD-fuzz/fuzz/seeds QT_QPA_PLATFORM=offscreen "$BUILD-fuzz/fuzz/tests_fuzz_seeds"
        failed=()
        for target in "$BUILD-fuzz"/fuzz/fuzz_*; do
            [ -f "$target" ] && [ -x "$target" ] || continue # not an input a run left
            name=$(basename "$target")
            mkdir -p "$BUILD-fuzz/fuzz/corpus/$name"
            echo "== $name, $seconds s"
            QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 \
                -print_final_stats=1 -artifact_prefix="$BUILD-fuzz/fuzz/$name-" \
                "$BUILD-fuzz/fuzz/corpus/$name" "$BUILD-fuzz/fuzz/seeds/$name" || failed+=("$name")
        done
        if [ ${#failed[@]} -gt 0 ]; then
            echo "Faults found by: ${failed[*]} (the inputs are in $BUILD-fuzz/fuzz/)"
            exit 1
        fi
        ;;
    bench)
        build
        for b in "$BUILD"/bench/*; do
            [ -x "$b" ] && [ -f "$b" ] && "$b"
        done
        ;;
    run)
        # The programs and the demo installation only: the tests and benchmarks
        # are ./go test's and ./go bench's to build.
        if run_is_fresh; then
            exec "$BUILD/bin/Plenora2012" "${@:2}"
        fi
        # The stamp of this build is made before it starts and put in place
        # only when it succeeded: a failed or killed build leaves none.
        rm -f "$BUILD/run.stamp"
        mkdir -p "$BUILD"
        run_options > "$BUILD/run.stamp.new"
        phase setup setup
        phase configure configure "$BUILD"
        phase build cmake --build "$BUILD" -j "$JOBS" --target Plenora2012 Quorin permset demo_install
        mv -f "$BUILD/run.stamp.new" "$BUILD/run.stamp"
        exec "$BUILD/bin/Plenora2012" "${@:2}"
        ;;
    *)
        sed -n '2,16p' "$0"; exit 2 ;;
esac

#!/usr/bin/env bash
# One entry point for setting up, building, testing and running the system on
# Debian 12. Usage:
#   ./go run     build the demo installation and start Plenora2012 from it
#   ./go test    build everything and run every test (what CI runs)
#   ./go asan    build and run the tests under AddressSanitizer + UBSan
#   ./go bench   build and run the benchmarks under bench/
#   ./go build   install missing packages and build
#   ./go setup   install missing Debian packages only
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
BUILD=${PLENORA_BUILD_DIR:-$ROOT/build}
JOBS=${PLENORA_JOBS:-$(nproc)}
# Let ccache reuse objects built from another clone of the repository (CI
# builds a fresh clone in another folder).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

setup() {
    local missing=()
    while read -r pkg; do
        [ -z "$pkg" ] && continue
        case "$pkg" in \#*) continue ;; esac
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done < install/debian-packages.txt
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

configure() { # $1 build dir, rest: cmake options
    local dir=$1; shift
    mkdir -p "$dir"
    # Configure every time: folders are picked up when their CMakeLists.txt
    # appears, which changes no file that CMake watches.
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > "$dir/configure.log" 2>&1 \
        || { cat "$dir/configure.log"; return 1; }
}

build() {
    setup
    configure "$BUILD"
    cmake --build "$BUILD" -j "$JOBS"
}

run_tests() { # $1 build dir
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest -j "$JOBS" --output-on-failure --timeout 600)
}

cmd=${1:-build}
case "$cmd" in
    setup) setup ;;
    build) build ;;
    test)
        build
        run_tests "$BUILD"
        ;;
    asan)
        setup
        configure "$BUILD-asan" -DPLENORA_SANITIZE=ON -DPLENORA_BENCH=OFF
        # The build runs the sanitized template and installation tools; like the
        # tests they run without leak detection (libraries such as fontconfig
        # keep process-wide caches that are never freed).
        ASAN_OPTIONS=detect_leaks=0 cmake --build "$BUILD-asan" -j "$JOBS"
        ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_tests "$BUILD-asan"
        ;;
    bench)
        build
        for b in "$BUILD"/bench/*; do
            [ -x "$b" ] && [ -f "$b" ] && "$b"
        done
        ;;
    run)
        build
        cmake --build "$BUILD" --target demo_install
        exec "$BUILD/bin/Plenora2012" "${@:2}"
        ;;
    *)
        sed -n '2,10p' "$0"; exit 2 ;;
esac

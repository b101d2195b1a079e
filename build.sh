#!/usr/bin/env bash
# Sets up a Debian 12 machine (as root), builds, and then starts the program or runs the tests.
#   ./build.sh run [file...]   install what is missing, build, start the program
#   ./build.sh test            install what is missing, build, run every test
#   ./build.sh sanitize        install what is missing, build with AddressSanitizer and
#                              UndefinedBehaviorSanitizer in build-asan/, run every test there
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="${QLP_BUILD_DIR:-$here/build}"
asan_build="${QLP_ASAN_BUILD_DIR:-$here/build-asan}"
what="${1:-}"
[ $# -gt 0 ] && shift

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libsqlcipher-dev
          fonts-dejavu-core fonts-liberation)
# The word databases are built from these (tools/makedict, data/*/source.ini).
word_packages=(python3 python3-snowballstemmer sqlcipher wordnet-base scowl mythes-fr mythes-it
               mythes-de mythes-es mythes-pt-pt mythes-sv mythes-pl)
for pair in bul ell fin ind ita lat lit pol por rus spa swe; do
    word_packages+=("dict-freedict-nld-$pair")
done
packages+=("${word_packages[@]}")
test_packages=(xvfb xauth xdotool imagemagick poppler-utils)

case "$what" in
    run) ;;
    test | sanitize) packages+=("${test_packages[@]}") ;;
    *) echo "usage: $0 run [file...] | test | sanitize" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Turkish word data comes from npm (nlptoolkit-wordnet, pinned); npm is used as found.
turkish_prefix=/usr/local/share/quorlin-player/npm
if [ ! -f "$turkish_prefix/node_modules/nlptoolkit-wordnet/turkish_wordnet.xml" ]; then
    if ! command -v npm >/dev/null; then
        echo "Installing: npm"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends npm
    fi
    npm install --no-audit --no-fund --prefix "$turkish_prefix" nlptoolkit-wordnet@1.0.7
fi

# The tests' private runtime folder (Qt wants one, owned by the user and closed to others).
test_runtime() {
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
    chmod 700 "$XDG_RUNTIME_DIR"
}

if [ "$what" = sanitize ]; then
    # Its own folder, so the ordinary build stays as it is. -O1 keeps the build quick and the
    # reports' line numbers exact.
    if [ ! -f "$asan_build/CMakeCache.txt" ]; then
        cmake -S "$here" -B "$asan_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
              -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DQLP_SANITIZE=ON
    fi
    cmake --build "$asan_build" --parallel "$(nproc)"
    # Any report fails its test. Leaks that lie wholly in system libraries are listed in the
    # suppression file; our own leaks are not.
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
    echo "ASAN_OPTIONS=$ASAN_OPTIONS UBSAN_OPTIONS=$UBSAN_OPTIONS LSAN_OPTIONS=$LSAN_OPTIONS"
    test_runtime
    if ! ctest --test-dir "$asan_build" --no-tests=error --output-on-failure \
               --parallel "$(nproc)"; then
        cat >&2 <<'END'

The sanitizer run failed. Each failed test above shows its report: "ERROR: AddressSanitizer"
(a bad memory access: the first "#n" frames in src/ name the line), "runtime error:"
(undefined behaviour, with file and line) or "ERROR: LeakSanitizer" (memory never freed: the
allocation's stack). To rerun one test alone, export the three *SAN_OPTIONS printed at the
start of the run and use: ctest --test-dir build-asan -R '<test name>' --output-on-failure
END
        exit 1
    fi
    exit 0
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"

if [ "$what" = run ]; then
    exec "$build/bin/quorlin-player" "$@"
fi

test_runtime
ctest --test-dir "$build" --no-tests=error --output-on-failure --parallel "$(nproc)"

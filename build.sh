#!/usr/bin/env bash
# Sets up a Debian 12 machine (as root), builds, and then starts the program or runs the tests.
#   ./build.sh run [file...]   install what is missing, build, start the program
#   ./build.sh test            install what is missing, build, run every test
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build="${QLP_BUILD_DIR:-$here/build}"
what="${1:-}"
[ $# -gt 0 ] && shift

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libsqlcipher-dev
          fonts-dejavu-core fonts-liberation)
# The word databases are built from these (tools/makedict, data/*/source.ini).
word_packages=(python3 sqlcipher wordnet-base scowl mythes-fr mythes-it mythes-de mythes-es
               mythes-pt-pt mythes-sv mythes-pl)
for pair in bul ell fin ind ita lat lit pol por rus spa swe; do
    word_packages+=("dict-freedict-nld-$pair")
done
packages+=("${word_packages[@]}")
test_packages=(xvfb xauth xdotool imagemagick)

case "$what" in
    run) ;;
    test) packages+=("${test_packages[@]}") ;;
    *) echo "usage: $0 run [file...] | test" >&2; exit 2 ;;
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

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"

if [ "$what" = run ]; then
    exec "$build/bin/quorlin-player" "$@"
fi

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir "$build" --no-tests=error --output-on-failure --parallel "$(nproc)"

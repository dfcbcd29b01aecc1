#!/usr/bin/env bash
# Runs one Java test against the real library, with no display or sound card.
# Arguments: java, the libraries to preload, the folder of the library, the jar, its main class and the assets.
set -euo pipefail
java=$1 preload=$2 libraries=$3 jar=$4 main=$5 assets=$6
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The JVM raises and handles these signals in its ordinary work, and frees little at exit. The rest of
# AddressSanitizer stays on, and the other tests look for leaks.
export ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:detect_leaks=0
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
LD_LIBRARY_PATH=$libraries LD_PRELOAD=$preload \
    "$java" -Xcheck:jni -enableassertions -XX:+UseSerialGC -Xmx64m -cp "$jar" "$main" "$assets" "$scratch"

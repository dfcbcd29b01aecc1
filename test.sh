#!/usr/bin/env bash
# Builds with the sanitizers, checks formatting and runs every test. Options go to ctest: try -R Gallery.
set -euo pipefail
cd "$(dirname "$0")"

scripts/packages.sh
scripts/format.sh --check
cmake --preset test --log-level=WARNING >/dev/null
cmake --build --preset test
ctest --preset test --parallel "$(nproc)" "$@"

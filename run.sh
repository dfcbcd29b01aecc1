#!/usr/bin/env bash
# Builds Quendrow and starts it. Options go to the app: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/packages.sh"
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null && cmake --build --preset release)
exec "$root/build/release/bin/quendrow" "$@"

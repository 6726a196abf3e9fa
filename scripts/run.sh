#!/usr/bin/env bash
# Sets up, builds and starts the drill on the default catalogue in data/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
cd "$root/data"
exec "${BUILD_DIR:-$root/build}/drill/flexoria"

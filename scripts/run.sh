#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts the drill on the default catalogue, in the folder where the build
# generated it (build/data/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
# Only what building and running need: the tests and benchmarks are left out of this build.
"$root/scripts/deps.sh"
"$root/scripts/build.sh" -DBUILD_TESTING=OFF -DFLEXORIA_BENCHMARKS=OFF
cd "$build/data"
exec "$build/drill/flexoria"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the independent morphology source with npm and checks a verb catalogue against it;
# writes data/AUDIT.md. Run by hand after the catalogue changes.
#
#   audit.sh [CATALOGUE]     default: build/data/Verb12Data.txt, the catalogue the build made
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
catalogue=${1:-$here/../../build/data/Verb12Data.txt}
[ -f "$catalogue" ] || { echo "audit.sh: no catalogue at $catalogue (build first)" >&2; exit 2; }
catalogue=$(realpath "$catalogue")
cd "$here"
npm ci --no-audit --no-fund --silent 2>/dev/null || npm install --no-audit --no-fund --silent
node audit.js "$catalogue" "$here/../verbs.txt" "$here/../AUDIT.md"

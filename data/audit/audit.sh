#!/usr/bin/env bash
# Installs the independent morphology source with npm and checks data/Verb12Data.txt against
# it; writes data/AUDIT.md. Run by hand after the catalogue changes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
npm ci --no-audit --no-fund --silent 2>/dev/null || npm install --no-audit --no-fund --silent
node audit.js "$here/../Verb12Data.txt" "$here/../verbs.txt" "$here/../AUDIT.md"

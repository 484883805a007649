#!/usr/bin/env bash
# Sets everything up, builds and runs the whole test suite: ./test.sh
# ORNELL_BUILD_DIR picks another build folder (the sanitizer build: see README).
set -euo pipefail
cd "$(dirname "$0")"
. tools/install-deps.sh
ornell_install_deps
ornell_build "$@"
ctest --test-dir "${ORNELL_BUILD_DIR:-build}" -j "$(nproc)" --output-on-failure --timeout 600

#!/usr/bin/env bash
# Sets everything up, builds and runs the whole test suite, then builds it again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs it there too: ./test.sh
# ORNELL_BUILD_DIR picks another folder for the first build; ORNELL_SANITIZE=no skips the
# second (a quicker run while working).
set -euo pipefail
cd "$(dirname "$0")"
. tools/install-deps.sh
ornell_install_deps

run_suite() {
    ctest --test-dir "$1" -j "$(nproc)" --output-on-failure --timeout 600
}

ornell_build "$@"
run_suite "${ORNELL_BUILD_DIR:-build}"
if [ "${ORNELL_SANITIZE:-yes}" != no ]; then
    ORNELL_BUILD_DIR=build-sanitize ornell_build -DORNELL_SANITIZE=ON -DORNELL_BENCH=OFF
    run_suite build-sanitize
fi

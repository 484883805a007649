#!/usr/bin/env bash
# Sets everything up and runs Ornell Photo: ./run.sh [picture]
set -euo pipefail
cd "$(dirname "$0")"
. tools/install-deps.sh
ornell_install_deps
ornell_build
if [ -x build/src/app/ornell-photo ]; then
    exec build/src/app/ornell-photo "$@"
fi
exec build/src/cli/ornell --help

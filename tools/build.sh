#!/usr/bin/env bash
# Configures and builds in Release with all cores; lays out the program folder in build/app/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build --parallel "$(nproc)"

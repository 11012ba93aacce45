#!/usr/bin/env bash
# Configures and builds in Release; lays out the program folder in build/app/.
# BRANCHOR_JOBS sets how many compilations run at once (default: all cores).
# A new build folder uses Ninja when it is installed: it starts compiling a library's
# files without waiting for the libraries below it to be linked, so the cores stay busy.
# An existing folder keeps the generator it was made with.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then export CMAKE_GENERATOR=Ninja; fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build --parallel "${BRANCHOR_JOBS:-$(nproc)}"

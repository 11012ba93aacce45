#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# and runs the whole suite there; a memory fault, a leak or undefined behaviour fails
# the test that met it, with its stack. Arguments go to ctest (e.g. -L e2e, -R Fiches).
# BRANCHOR_JOBS sets how many compilations and tests run at once (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${BRANCHOR_JOBS:-$(nproc)}"
if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null; then export CMAKE_GENERATOR=Ninja; fi
# Leaks inside the system's libraries, not ours, are listed with their reason in the file.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0"
# No strict string checks: the X keyboard library hands strndup a buffer that is not
# zero-terminated but long enough, which that check reports at every start on X.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANCHOR_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$jobs"
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" "$@"

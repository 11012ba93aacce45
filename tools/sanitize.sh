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
# No bookkeeping of dynamic TLS blocks by the runtime's __tls_get_addr interceptor: up
# to GCC 13 it takes a block that starts 16 bytes into a page for one with an old glibc
# header and reads the two words before it as the block's place and size. The JPEG
# library (libjpeg62-turbo, loaded with Qt's JPEG plugin when a lesson shows a JPEG) has
# one, which lands there in the thermostat lessons' tests: the leak check's tracer then
# scans a range that is not memory and dies after the test has passed. The leak check
# stays whole without it: those blocks are heap blocks that the thread's TLS reaches,
# scanned as any other, so what they hold is neither lost nor reported.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRANCHOR_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$jobs"
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" "$@"

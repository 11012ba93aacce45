#!/usr/bin/env bash
# Start-up of the program to its complete main window (caption "... Mode formation"),
# beside a bare Qt window, measured side by side:
#   DISPLAY=:N tools/startup-time/compare.sh [runs] [program...]
# Needs an X display with a window manager (Xvfb and openbox will do). Runs are
# interleaved (bare, each program, bare, ...) so that both see the same machine load;
# each figure is the whole process, from start until its window is on the screen.
# Prints each median in ms and its ratio to the bare window's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
runs=${1:-11}
shift || true
progs=("$@")
[ ${#progs[@]} -gt 0 ] || progs=("$root/build/app/branchor2")
: "${DISPLAY:?an X display with a window manager is needed}"
out="$root/build/startup-time"
mkdir -p "$out"
[ "$out/watch" -nt "$here/watch.c" ] || cc -O2 "$here/watch.c" -o "$out/watch" -lX11
[ "$out/bare" -nt "$here/bare.cpp" ] ||
  g++ -O2 -fPIC "$here/bare.cpp" -o "$out/bare" $(pkg-config --cflags --libs Qt6Widgets)

ms() { local a b; a=$(date +%s%N); "$out/watch" "$1" -- "${@:2}" 2>/dev/null; b=$(date +%s%N); echo $(((b - a) / 1000000)); }
median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

declare -A times
for ((i = 0; i < runs; ++i)); do
  times[bare]+="$(ms "Fenetre nue" "$out/bare") "
  for p in "${progs[@]}"; do times[$p]+="$(ms "Mode formation" "$p") "; done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
bare=$(echo "${times[bare]}" | median)
echo "bare Qt window: median $bare ms of $runs runs [${times[bare]% }]"
for p in "${progs[@]}"; do
  m=$(echo "${times[$p]}" | median)
  echo "$p: median $m ms, ratio $(awk -v a="$m" -v b="$bare" 'BEGIN {printf "%.2f", a / b}') [${times[$p]% }]"
done

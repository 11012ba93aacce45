#!/usr/bin/env bash
# The program's resident memory as a trainee and a manager open every window once, on a
# real X server: Xvfb with openbox at a given screen size, the built program in a fresh
# copy of its folder, each window opened through the main menu with xdotool and closed
# again (answering "Oui" to a confirmation), VmRSS read from /proc at each step and the
# peak (VmHWM, reset before each window) while the window was open.
#
#   tools/memory/measure.sh [-s 1920x1080] [-d 69] [-a build/app] [-o report.txt] [-k steps]
#
# -k keeps only the steps whose name matches the extended regular expression given
# ("Cours 2|Exercice [67]").
#
# A step waits until its window shows, then until the resident memory has settled (it
# moves by less than 256 kB in 2 s, or 20 s have passed): the exercises keep running
# their lessons meanwhile. Course 2 is turned to its end page, each of its exercises
# answered so that its page buttons come back. Figures are in MB (1024 kB); the last
# lines give the peak of the run and the most memory kept over the main menu's after a
# window closed, with the step it followed.
set -euo pipefail
export LC_ALL=C.UTF-8  # names with accents are padded by their letters
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
size=1920x1080
disp=69
app="$root/build/app"
out=""
keep=""
while getopts "s:d:a:o:k:" o; do
  case $o in
    s) size=$OPTARG ;;
    d) disp=$OPTARG ;;
    a) app=$(cd "$OPTARG" && pwd) ;;
    o) out=$OPTARG ;;
    k) keep=$OPTARG ;;
    *) sed -n 2,16p "$0"; exit 2 ;;
  esac
done
for t in Xvfb openbox xdotool xwininfo xdpyinfo xprop; do command -v $t >/dev/null || { echo "$t is needed" >&2; exit 2; }; done
[ -x "$app/branchor2" ] || { echo "no program in $app" >&2; exit 2; }

work=$(mktemp -d /tmp/branchor2-memory.XXXXXX)
pids=()
finish() {
  for ((i = ${#pids[@]} - 1; i >= 0; --i)); do kill "${pids[$i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

export DISPLAY=:$disp
Xvfb "$DISPLAY" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
# The program starts once the window manager owns the screen: a window mapped while it
# takes the screen over may stay unmapped.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done
cp -a "$app" "$work/app"
(cd "$work/app" && exec ./branchor2 >"$work/log" 2>&1) &
pid=$!
pids+=($pid)

mb() { awk -v v="$1" 'BEGIN {printf "%.0f", v / 1024}'; }
alive() { kill -0 "$pid" 2>/dev/null || { echo "the program ended: $(tail -5 "$work/log")" >&2; exit 1; }; }
kb() { alive; awk -v k="$1" '$1 == k ":" {print $2}' "/proc/$pid/status"; }
# Waits (up to $1 tenths of a second) until the command that follows succeeds.
until_ok() {
  local n=$1; shift
  for ((i = 0; i < n; ++i)); do "$@" >/dev/null 2>&1 && return 0; alive; sleep 0.1; done
  return 1
}
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort; }
# The program's visible windows other than the main menu, the last one first.
others() { windows | grep -vx "$main" | tac || true; }
sampled=0  # the largest resident size seen while settling, kB
settle() {
  local last now calm=0
  last=$(kb VmRSS)
  ((last > sampled)) && sampled=$last
  for ((i = 0; i < 200 && calm < 20; ++i)); do
    alive
    sleep 0.1
    now=$(kb VmRSS)
    ((now > sampled)) && sampled=$now
    if ((now - last < 256 && last - now < 256)); then ((++calm)); else calm=0; last=$now; fi
  done
}
reset_peak() { echo 5 >"/proc/$pid/clear_refs"; }

until_ok 300 xdotool search --onlyvisible --name "Mode formation" || { echo "no main menu" >&2; exit 1; }
main=$(xdotool search --onlyvisible --name "Mode formation" | head -1)
# Where a window's client area lies on the screen (xdotool counts the frame twice).
at() { eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4}')"; }
at "$main"
mx=$X my=$Y
settle

# Menu titles, from the left of the main menu's bar (pixels, Liberation Sans 8 pt).
declare -A title=([Gestion]=76 [Cours]=124 [Exercices]=177 [QCM]=240 [Aide]=281)
menu() {  # menu <title> <entries down the menu, disabled ones not counted>
  xdotool mousemove $((mx + ${title[$1]})) $((my + 8)) click 1
  sleep 0.4
  for ((k = 0; k < $2; ++k)); do xdotool key Down; done
  xdotool key Return
}
opened() { [ -n "$(others)" ]; }
top_window() { others | head -1; }
gone() { [ "$(top_window)" != "$1" ]; }
# Keys typed into window $1 once it is the active one (the window system then acts on
# Alt+F4 for it); false when it cannot be made active (it has gone).
keys_to() {
  local w=$1; shift
  xdotool windowactivate --sync "$w" >/dev/null 2>&1 || return 1
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ] || return 1
  xdotool key "$@"
}
# Closes every window but the main menu, the last opened first, as a user closes it
# (Alt+F4); a window opened by that (a confirmation) is answered "Oui" (Alt+O).
close_all() {
  local w n
  for ((k = 0; k < 40; ++k)); do
    w=$(top_window)
    [ -z "$w" ] && return 0
    keys_to "$w" alt+F4 || continue
    until_ok 30 gone "$w" || true
    n=$(top_window)
    if [ -n "$n" ] && [ "$n" != "$w" ] && windows | grep -qx "$w"; then
      keys_to "$n" alt+o || true
      until_ok 30 gone "$n" || true
    fi
  done
  echo "a window does not close: $(others | xargs -r -n1 xdotool getwindowname)" >&2
  exit 1
}
type_text() { xdotool type --delay 40 "$1"; }

# The steps: a name, then what opens the window (after which the tool waits for a window
# besides the main menu). "Cours 3" is the fourth entry: the third is disabled. The
# exercises are measured at the start of their lessons, course 2 on its end page, the
# questionnaire at its first question, the editor on the first questionnaire.
steps=(
  "Cours 1|menu Cours 1"
  "Cours 2 (à sa fin)|menu Cours 2; until_ok 100 opened; cours2_fin"
  "Danger électrique|menu Cours 3"
  "Exercice 1|menu Exercices 1"
  "Exercice 2|menu Exercices 2"
  "Exercice 3|menu Exercices 3"
  "Exercice 4|menu Exercices 4"
  "Exercice 5|menu Exercices 5"
  "Exercice 6|menu Exercices 6"
  "Exercice 7|menu Exercices 7"
  "Exercice 8|menu Exercices 8"
  "Exercice 9|menu Exercices 9"
  "Choix du QCM|menu QCM 1"
  "QCM (question 1)|menu QCM 1; until_ok 100 opened; sleep 1; qcm_first"
  "Résultats|menu Gestion 1"
  "Bilan des QCM|menu Gestion 2"
  "Éditeur de QCM|menu Gestion 3; until_ok 100 opened; sleep 0.5; first_password; editor"
  "Groupes|menu Gestion 4; until_ok 100 opened; sleep 0.5; type_text secret; xdotool key Return"
  "A propos|menu Aide 1"
)
# Course 2, a full-screen window, turned from its title to its end page with its "next"
# arrow (23 pixels from the screen's right edge, 15 down). The slide (1000 x 750 pixels)
# stands in the middle of the screen; on an exercise page, each answer's "Valider" lies
# 103 pixels right of and 12 below the place of its box on the slide (box 53, bar 16,
# gaps 2, half the button 30): each is clicked, whatever the answer, and the page's
# arrows come back.
declare -A valider=(
  [6]="800,213 800,571" [10]="760,236 760,306" [11]="780,206 780,290"
  [15]="470,290 470,338 470,386 470,434 470,482 470,530 470,578 470,626"
  [18]="470,206 470,251 470,296 470,476 470,521 470,566 470,611" [19]="760,527"
)
cours2_fin() {
  local w=${size%x*} h=${size#*x} page c
  local sx=$(((w - 1000) / 2)) sy=$(((h - 750) / 2))
  sleep 1
  for ((page = 1; page < 22; ++page)); do
    for c in ${valider[$page]:-}; do
      xdotool mousemove $((sx + ${c%,*} + 103)) $((sy + ${c#*,} + 12)) click 1
      sleep 0.3
    done
    sleep 0.6  # the page's slide is shown on its first tick
    xdotool mousemove $((w - 23)) 15 click 1
  done
}
# The questionnaire runner: the first questionnaire of its list, double-clicked.
qcm_first() {
  at "$(top_window)"
  xdotool mousemove $((X + 370)) $((Y + 112)) click --repeat 2 1
}
first_password() { type_text secret; xdotool key Tab; type_text secret; xdotool key Return; }
# "Modifier un QCM", the first questionnaire, "Valider".
editor() {
  until_ok 100 opened
  sleep 0.5
  at "$(top_window)"
  xdotool mousemove $((X + 72)) $((Y + 30)) click 1
  sleep 0.3
  xdotool mousemove $((X + 50)) $((Y + 105)) click 1
  sleep 0.3
  xdotool mousemove $((X + 306)) $((Y + 232)) click 1
}

report() { if [ -n "$out" ]; then tee -a "$out"; else cat; fi; }
[ -z "$out" ] || : >"$out"
start=$(kb VmRSS)
printf "screen %s, program %s\n" "$size" "$app" | report
# A name padded to 22 characters (printf counts bytes, not accented letters).
pad() { printf "%s%*s" "$1" $((22 - ${#1})) ""; }
printf "%s %8s %8s %8s %8s %8s  %s\n" "$(pad step)" before open peak closed kept "window shown" | report
printf "%s %8s\n" "$(pad "main menu")" "$(mb "$start")" | report
peak_all=$(kb VmHWM)
kept_most=0  # the most memory over the main menu's after a window closed, kB
kept_after=""  # the step after which it was kept
for s in "${steps[@]}"; do
  name=${s%%|*}
  action=${s#*|}
  [ -z "$keep" ] || [[ $name =~ $keep ]] || continue
  before=$(kb VmRSS)
  sampled=$before
  reset_peak
  eval "$action"
  until_ok 200 opened || { echo "$name: no window opened" >&2; exit 1; }
  settle
  open=$(kb VmRSS)
  shown=$(xdotool getwindowname "$(top_window)" 2>/dev/null | tr -s ' ' | cut -c1-50 || true)
  close_all
  settle
  closed=$(kb VmRSS)
  peak=$(kb VmHWM)
  ((sampled > peak)) && peak=$sampled
  ((peak > peak_all)) && peak_all=$peak
  if ((closed - start > kept_most)); then kept_most=$((closed - start)) kept_after=$name; fi
  printf "%s %8s %8s %8s %8s %+8d  %s\n" "$(pad "$name")" "$(mb "$before")" "$(mb "$open")" "$(mb "$peak")" \
    "$(mb "$closed")" "$(((closed - before + 512) / 1024))" "$shown" | report
done
printf "%s %8s\n%s %8s\n%s %+8d  %s\n" "$(pad "peak of the run")" "$(mb "$peak_all")" "$(pad "at the end")" \
  "$(mb "$(kb VmRSS)")" "$(pad "most kept over menu")" "$(((kept_most + 512) / 1024))" "${kept_after:+after $kept_after}" | report

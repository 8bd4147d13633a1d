#!/usr/bin/env bash
# mirta7's command line where there is no display: help, version, mistakes and the search answer without
# Qt being asked for one, whether no platform is chosen or X11 (xcb) is. A program that reached
# QApplication here would abort (exit status 134) instead.
#   mirta7_command_line_test.sh MIRTA7 VERSION DICTIONARY MANUAL_PAGE
set -u
mirta7=$1 version=$2 dictionary=$3 page=$4
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run PLATFORM ARGS...: runs mirta7 without a display; sets status, out and err.
run() {
  local platform=$1
  shift
  local -a environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch"
                        XDG_RUNTIME_DIR="$scratch/run" XDG_DATA_HOME="$scratch/data")
  [ -n "$platform" ] && environment+=(QT_QPA_PLATFORM="$platform")
  "${environment[@]}" "$mirta7" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

usage_line='Usage: mirta7 [--dictionary PATH]'

# Each case: expected status | text stdout must hold | text stderr must hold ("" : must be empty) | args
cases=(
  "0|$usage_line||--help"
  "0|$usage_line||-h"
  "0|--version ||--dictionary /nowhere --help"
  "0|mirta7 $version||--version"
  "2||unknown argument: --no-such-option|--no-such-option"
  "2||unknown argument: stray|stray"
  "2||unknown argument: -x|--dictionary /nowhere -x"
  "2||--dictionary needs a value|--dictionary"
  "2||-style needs a value|-style"
  "2||--search needs a value|--search"
  "1||cannot read the dictionary|--search bona --dictionary $scratch/missing.txt"
  "0|bona:||--search bona --dictionary $dictionary"
)

for platform in "" xcb; do
  for entry in "${cases[@]}"; do
    IFS='|' read -r want_status want_out want_err arguments <<<"$entry"
    read -r -a args <<<"$arguments"
    run "$platform" "${args[@]}"
    what="mirta7 ${args[*]} (QT_QPA_PLATFORM=${platform:-unset})"
    [ "$status" -eq "$want_status" ] || fail "$what: exit status $status, expected $want_status; stderr: $err"
    if [ -n "$want_out" ]; then
      [[ $out == *"$want_out"* ]] || fail "$what: stdout lacks '$want_out': $out"
    fi
    if [ "$want_status" -ne 0 ]; then
      [ -z "$out" ] || fail "$what: stdout should be empty: $out"
    fi
    if [ -n "$want_err" ]; then
      [[ $err == *"$want_err"* ]] || fail "$what: stderr lacks '$want_err': $err"
    else
      [ -z "$err" ] || fail "$what: stderr should be empty: $err"
    fi
    # A wrong command line shows how to write a right one.
    if [ "$want_status" -eq 2 ]; then
      [[ $err == *"sage: mirta7"* ]] || fail "$what: no usage on stderr: $err"
    fi
  done
done

# The version is the one line "mirta7 VERSION".
run "" --version
[ "$out" = "mirta7 $version" ] || fail "--version printed '$out'"

# Every option the help names is described in the manual page too.
run "" --help
for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$out" | sort -u); do
  grep -qF -- "${option//-/\\-}" "$page" || fail "the manual page does not describe $option"
done

[ "$failures" -eq 0 ] || exit 1
echo "all cases passed"

#!/usr/bin/env bash
# A manual page formats without a single warning from man or groff.
# The pages hold Japanese text, so they are formatted for a UTF-8 terminal.
set -u
page=$1
if ! command -v man >/dev/null; then
  echo "SKIP: man is not installed (man-db)"
  exit 77
fi
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 0 ] || [ -n "$warnings" ]; then
  echo "man --warnings -l $page: exit status $status"
  echo "$warnings"
  exit 1
fi

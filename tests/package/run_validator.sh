#!/usr/bin/env bash
# Runs a validator (its name first, then its arguments); a validator that is not installed is a skip.
set -u
if ! command -v "$1" >/dev/null; then
  echo "SKIP: $1 is not installed"
  exit 77
fi
exec "$@"

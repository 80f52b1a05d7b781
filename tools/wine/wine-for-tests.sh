#!/usr/bin/env bash
# Runs a Windows program under Wine for CTest. Now and then Wine fails to start a program at all:
# it exits with status 1 in a hundredth of a second and prints nothing. A failing test case is run
# once more by CTest, but listing a suite's cases happens before any case runs and has no second
# try, so one such start would fail the whole Windows run. Listing changes nothing, so a listing
# that fails is simply asked for again; every other run goes to Wine unchanged.
set -uo pipefail

if [[ " $* " != *" --gtest_list_tests "* ]]; then
  exec wine "$@"
fi

attempts=3
for ((attempt = 1; ; attempt++)); do
  listing=$(wine "$@")
  status=$?
  if ((status == 0 || attempt == attempts)); then
    printf '%s\n' "$listing"
    exit "$status"
  fi
  echo "Listing the cases failed with status $status; asking again ($attempt of $attempts)" >&2
done

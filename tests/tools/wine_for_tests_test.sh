#!/usr/bin/env bash
# The Wine script for CTest, run against a stand-in `wine` that fails to start a given number of
# times (status 1, no output) before it runs the program.
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/wine" <<'STANDIN'
#!/usr/bin/env bash
count=$(cat "$STARTS_FILE" 2>/dev/null || echo 0)
echo $((count + 1)) >"$STARTS_FILE"
if ((count < FAILED_STARTS)); then exit 1; fi
if [[ $* == *--gtest_list_tests* ]]; then printf 'Suite.\n  caseA\n  caseB\n'; exit 0; fi
echo "ran $*"
exit "${PROGRAM_STATUS:-0}"
STANDIN
chmod +x "$work/wine"

failures=0
# failed starts | arguments | expected status | expected output | expected starts
while IFS='|' read -r failed_starts arguments expected_status expected_output expected_starts; do
  rm -f "$work/starts"
  output=$(PATH="$work:$PATH" STARTS_FILE="$work/starts" FAILED_STARTS=$failed_starts \
    "$script" $arguments 2>/dev/null)
  status=$?
  starts=$(cat "$work/starts")
  if [[ $status != "$expected_status" || $output != "$(printf "$expected_output")" || $starts != "$expected_starts" ]]; then
    echo "FAIL: $failed_starts failed starts, '$arguments': status $status, $starts starts, output '$output'"
    failures=$((failures + 1))
  fi
done <<'CASES'
0|suite.exe --gtest_list_tests|0|Suite.\n  caseA\n  caseB|1
2|suite.exe --gtest_list_tests|0|Suite.\n  caseA\n  caseB|3
3|suite.exe --gtest_list_tests|1||3
1|suite.exe --gtest_filter=Suite.caseA|1||1
0|suite.exe --gtest_filter=Suite.caseA|0|ran suite.exe --gtest_filter=Suite.caseA|1
CASES
exit $((failures > 0))

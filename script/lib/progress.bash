# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Sourced by the scripts. A compiler step, a desktop test or apt can each
# take minutes without printing a line; this keeps a user from wondering
# whether anything still happens.

# A line at least this often, in seconds, while a command runs.
progress_every=10

# progress_time SECONDS: "45 s", "2 min 10 s".
progress_time() {
  if [ "$1" -lt 60 ]; then
    printf '%d s' "$1"
  else
    printf '%d min %d s' $(($1 / 60)) $(($1 % 60))
  fi
}

# with_progress NAME WHAT COMMAND...: runs COMMAND and passes on what it
# prints, its standard error joined to its standard output, line by line.
# Whenever it has printed nothing for $progress_every seconds, says so on
# standard error: "NAME: still running (2 min 10 s): WHAT". Returns
# COMMAND's exit status.
with_progress() {
  local name=$1 what=$2
  shift 2
  local start=$EPOCHSECONDS
  "$@" 2>&1 | {
    # A line cut short by the timeout waits in $pending for its end, so
    # that the progress line never splits it.
    local line pending='' status
    while true; do
      status=0
      IFS= read -r -t "$progress_every" line || status=$?
      if [ "$status" -eq 0 ]; then
        printf '%s\n' "$pending$line"
        pending=''
        continue
      fi
      if [ "$status" -le 128 ]; then
        # The end; the last line may have had no newline.
        [ -z "$pending$line" ] || printf '%s' "$pending$line"
        break
      fi
      pending+=$line
      printf '%s: still running (%s): %s\n' "$name" \
        "$(progress_time $((EPOCHSECONDS - start)))" "$what" >&2
    done
  }
  return "${PIPESTATUS[0]}"
}

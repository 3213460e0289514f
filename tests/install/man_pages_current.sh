#!/usr/bin/env bash
# Fails when a manual page leaves out a command or an option that its tool's --help lists.
# Usage: man_pages_current.sh TOOL PAGE [TOOL PAGE]...
set -euo pipefail
status=0
missing() { echo "$1: $2 is listed by $3 --help but missing here"; status=1; }
# A word stands on its own: "--in" is not found in "--into", nor "import" in "import-csv".
holds() { grep -qE -- "(^|[^A-Za-z0-9-])$1([^A-Za-z0-9-]|$)" <<<"$2"; }

while [ $# -ge 2 ]; do
  tool="$1" page="$2"
  shift 2
  name="$(basename "$tool")"
  help="$("$tool" --help 2>&1 || true)"
  # roff writes a hyphen as \- and changes fonts with \fB, \fI, \fR and \c inside words.
  text="$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\c//g' "$page")"
  synopsis="$(printf '%s\n' "$text" | sed -n '/^\.SH SYNOPSIS/,/^\.SH DESCRIPTION/p')"

  options="$(printf '%s\n' "$help" | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u || true)"
  [ -n "$options" ] || { echo "$name --help lists no option"; exit 1; }
  for option in $options; do
    holds "$option" "$text" || missing "$page" "$option" "$name"
  done
  # zvctl's usage lines: "  zvctl COMMAND ..." or "  zvctl --port DEV COMMAND ...".
  commands="$(printf '%s\n' "$help" |
    sed -nE "s/^  $name (--port [A-Z]+ )?([a-z][a-z-]*).*/\2/p" | sort -u)"
  for command in $commands; do
    holds "$command" "$synopsis" || missing "$page (SYNOPSIS)" "command $command" "$name"
  done
done
exit $status

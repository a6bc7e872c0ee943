#!/usr/bin/env bash
# Checks the core's layering: a rule subsystem includes no other rule subsystem and no
# conductor header, the solver includes nothing of the game, and only the conductor and the
# data-files layer open message boxes, beep, show or print windows, quit or write files.
# Prints each breach and fails when there is one.
set -uo pipefail
cd "$(dirname "$0")/../src/core"
rules=(generator play players logicgrid library savedgames printing help validation explain)
status=0
for r in "${rules[@]}"; do
  others=$(printf '%s\n' "${rules[@]}" session | grep -vx "$r" | paste -sd'|')
  if grep -rnE "#include \"core/($others)/" "$r"; then status=1; fi
  if grep -rnE 'Say\(|\.Beep\(|ShowWindow\(|EnableWindow\(|PrintWindow\(|\.Quit\(|(WriteRecord|WritePlayer|WriteFame|WriteMany|SetAside|WritePuzzle|WriteCluePieces|WriteLogic|BlankPuzzle)\(|ReportFileError' "$r"; then
    status=1
  fi
done
if grep -rnE '#include "core/(session|generator|play|players|logicgrid|library|savedgames|printing|help|validation|explain)/' game records; then status=1; fi
# The solver sits below the game state and knows nothing of the game: it counts arrangements
# over whatever constraints it is given, so it includes no other part of the core.
if grep -rnE '#include "core/' solver | grep -v '#include "core/solver/'; then status=1; fi
[ "$status" -eq 0 ] && echo "layers: clean"
exit "$status"

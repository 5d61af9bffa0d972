#!/usr/bin/env bash
# Fails, naming each line, when an include points the wrong way: engine <- framework <- tables <- game, world, ui,
# or when code outside the engine includes SDL or Box2D. The programs in src/tools may use every layer.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../src"

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
grep -rnE --include='*.cpp' --include='*.h' "$include" engine framework tables game world ui | awk '
  BEGIN {
    rank["engine"] = 0; rank["framework"] = 1; rank["tables"] = 2; rank["game"] = 3; rank["world"] = 3; rank["ui"] = 3
  }
  {
    split($0, where, ":")
    split(where[1], folders, "/")
    from = folders[1]
    match($0, /include[[:space:]]*[<"][^>"]+/)
    path = substr($0, RSTART, RLENGTH)
    sub(/^include[[:space:]]*[<"]/, "", path)
    split(path, parts, "/")
    to = parts[1]
    if ((to in rank) && parts[2] != "" && rank[to] > rank[from]) {
      print "src/" where[1] ":" where[2] ": " from " includes " path; bad = 1
    } else if (from != "engine" && (to ~ /^SDL/ || to == "box2d")) {
      print "src/" where[1] ":" where[2] ": only the engine includes " path; bad = 1
    }
  }
  END { exit bad }'

#!/usr/bin/env bash
# The folders of src/core in their layers, lowest first: a folder may include
# its own headers and those of folders below it, never one above or beside
# it on the same level. docs/developers.md lists the same layers; a change
# here is a change there.
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
layers=(
  "text"
  "host archive"
  "scan"
  "areas"
  "config"
  "rules changes"
  "form ipf mailer generators"
  "startup"
  "ordering"
  "batch"
)
declare -A level
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do level[$folder]=$i; done
done
status=0
for dir in "$root"/src/core/*/; do
  folder=$(basename "$dir")
  if [ -z "${level[$folder]+set}" ]; then
    echo "src/core/$folder is in no layer of scripts/check-layers.sh" >&2
    status=1
    continue
  fi
  while IFS=: read -r file _ include; do
    target=${include#*\"core/}
    target=${target%%/*}
    [ "$target" = "$folder" ] && continue
    if [ -z "${level[$target]+set}" ] || ((level[$target] >= level[$folder])); then
      echo "${file#"$root"/}: $folder includes $target, which is not below it" >&2
      status=1
    fi
  done < <(grep -Hn '#include "core/' "$dir"*.h "$dir"*.cpp 2>/dev/null || true)
done
exit $status

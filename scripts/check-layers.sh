#!/usr/bin/env bash
# Checks that every #include of the sources in src/ and hosts/ points down the
# layer order or stays in its own layer. The order is the one written in
# docs/architecture.md: the first fenced block under "## Layers", one folder a
# line, highest first. A file belongs to the longest listed folder its path
# starts with; an include is looked up beside the including file, then below
# src/ and hosts/ (the include roots of the build), and one found in none of
# them (a system or third-party header) is not checked.
#
# Fails, naming file and line, on an include that runs upward, on a source
# file in no listed folder, and on a listed folder that does not exist.
set -euo pipefail
cd "$(dirname "$0")/.."
doc=docs/architecture.md

mapfile -t layers < <(awk '
    /^## Layers/ { section = 1; next }
    section && /^## / { exit }
    section && /^```/ { if (inside) exit; inside = 1; next }
    inside && NF { print $1 }
' "$doc")
if ((${#layers[@]} == 0)); then
    echo "$doc: no layer block under \"## Layers\"" >&2
    exit 1
fi

status=0
declare -A rank
for i in "${!layers[@]}"; do
    folder=${layers[$i]}
    if [[ $folder != */ || ! -d $folder ]]; then
        echo "$doc: layer \"$folder\" is not a folder of the tree" >&2
        status=1
    fi
    # Listed highest first: a larger rank lies lower.
    rank[$folder]=$i
done

# Sets layer to the listed folder path belongs to, the longest that prefixes
# it; empty when none does.
layer_of() {
    layer=""
    for folder in "${layers[@]}"; do
        if [[ $1 == "$folder"* && ${#folder} -gt ${#layer} ]]; then layer=$folder; fi
    done
}

while IFS= read -r file; do
    layer_of "$file"
    own=$layer
    if [[ -z $own ]]; then
        echo "$file: in no layer of $doc" >&2
        status=1
        continue
    fi
    while IFS=: read -r line include; do
        target=""
        for root in "${file%/*}" src hosts; do
            if [[ -f $root/$include ]]; then
                target=$root/$include
                break
            fi
        done
        [[ -n $target ]] || continue
        layer_of "$target"
        theirs=$layer
        if [[ -n $theirs && ${rank[$theirs]} -lt ${rank[$own]} ]]; then
            echo "$file:$line: includes \"$include\" of $theirs, above $own" >&2
            status=1
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
        sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/' || true)
done < <(git ls-files --cached --others --exclude-standard -- 'src/*.h' 'src/*.cpp' 'hosts/*.h' 'hosts/*.cpp')

exit "$status"

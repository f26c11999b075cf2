#!/bin/sh
# check-pure-core.sh [CORE_FOLDER]
# The launcher's core holds rules only: data in, data out. This fails, naming file and line,
# where a production source of the core includes a header that reaches the file system, the
# processes, the clock or the operating system, calls such a function, or includes the layers
# that stand above the core. Tests and test data are left alone: they may use a disk.
set -u
core=${1:-$(cd "$(dirname "$0")/../launcher/core" && pwd)}
if [ ! -d "$core" ]; then
    echo "check-pure-core: $core is not a folder" >&2
    exit 2
fi

headers='windows\.h|winbase\.h|io\.h|direct\.h|unistd\.h|sys/[^>"]*|dirent\.h|fcntl\.h|spawn\.h|signal\.h|csignal|pthread\.h|filesystem|fstream|chrono|ctime|thread|host/[^>"]*|ui/[^>"]*'
calls='fopen|freopen|getenv|secure_getenv|setenv|getcwd|chdir|system|popen|open|stat|lstat|opendir|readdir|fork|exec[lv]p?e?|posix_spawnp?|WINAPI|[A-Z][A-Za-z0-9]*[a-z]A'

sources=$(find "$core" \( -name testdata -prune \) -o -type f \( -name '*.cpp' -o -name '*.h' \) \
    ! -name '*_test.cpp' -print | sort)
if [ -z "$sources" ]; then
    echo "check-pure-core: no sources below $core" >&2
    exit 2
fi

found=0
for file in $sources; do
    includes=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($headers)[>\"]" "$file")
    # Comments and string literals say nothing about what the code calls.
    calls_made=$(sed -E -e 's://.*$::' -e 's/"([^"\\]|\\.)*"/""/g' "$file" |
        grep -nE "(^|[^A-Za-z0-9_.>:]|std::)(::)?($calls)[[:space:]]*\(")
    for hit in "$includes" "$calls_made"; do
        [ -n "$hit" ] || continue
        printf '%s\n' "$hit" | sed "s|^|$file:|"
        found=1
    done
done
if [ "$found" -ne 0 ]; then
    echo "check-pure-core: the lines above reach the operating system from the core; such code belongs in launcher/host/" >&2
    exit 1
fi
echo "check-pure-core: $(printf '%s\n' $sources | wc -l) sources are pure"

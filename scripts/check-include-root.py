#!/usr/bin/env python3
"""check-include-root.py [--found HEADER]... [--not-found HEADER]... --under DIR -- CXX FLAGS...

Holds a library to its include root: compiled with the library's compiler and flags (its
include directories among them), a source in a scratch folder that includes a --found header
compiles, and one that includes a --not-found header fails because the header is not found.
Each --not-found header must exist below DIR, so that only the include root keeps it out, and
not a rename.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile


def compile_include(folder, header, compile_command):
    source = os.path.join(folder, "includes.cpp")
    with open(source, "w", encoding="utf-8") as out:
        out.write(f'#include "{header}"\n')
    return subprocess.run(compile_command + ["-fsyntax-only", source], cwd=folder,
                          capture_output=True, text=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[1])
    parser.add_argument("--found", action="append", default=[])
    parser.add_argument("--not-found", action="append", default=[])
    parser.add_argument("--under", required=True, help="where the --not-found headers are")
    parser.add_argument("compile_command", nargs="+")
    args = parser.parse_args()

    failures = []
    with tempfile.TemporaryDirectory(prefix="include-root-") as scratch:
        for header in args.found:
            run = compile_include(scratch, header, args.compile_command)
            if run.returncode != 0:
                failures.append(f"{header} is not found, or does not compile:\n{run.stderr}")
        for header in args.not_found:
            if not os.path.isfile(os.path.join(args.under, header)):
                failures.append(f"{header} is not below {args.under}: the case proves nothing")
                continue
            run = compile_include(scratch, header, args.compile_command)
            # GCC: "host/x.h: No such file or directory"; clang: "'host/x.h' file not found".
            not_found = re.search(rf"{re.escape(header)}'?:? (No such file|file not found)",
                                  run.stderr)
            if run.returncode == 0 or not not_found:
                failures.append(f"{header} is reached:\n{run.stderr}")
    for failure in failures:
        print("check-include-root: " + failure.rstrip())
    if not failures:
        print(f"check-include-root: {len(args.found)} headers found, "
              f"{len(args.not_found)} out of reach")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

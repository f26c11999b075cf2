#!/usr/bin/env python3
"""check-pure-symbols.py --allow LIST [--nm NM] [--linked ARCHIVE]... ARCHIVE

Holds a static library to what a pure library may link: every symbol its objects need from
outside it must be named in LIST (one demangled name per line, '#' starts a comment, a name
ending in '*' stands for every name it begins). What the --linked archives define counts as
inside: they are the library's own dependencies, each held to the list by a run of its own.

What the linker sees cannot be fooled by how a source spells an include or a call: a file read
through std::ifstream or a clock read through std::chrono needs libstdc++'s symbols for it, and
those are not on the list. Exits 0 when the library is pure, 1 naming each symbol outside the
list and the object that needs it, 2 when nm cannot read an archive.
"""

import argparse
import collections
import re
import subprocess
import sys

# "ARCHIVE:MEMBER:VALUE TYPE NAME", the value blank for an undefined symbol (nm -A -C).
NM_LINE = re.compile(r"^(?P<member>[^:]+):(?:[0-9a-fA-F]+)?\s+(?P<type>\S) (?P<name>.+)$")


def read_symbols(nm, archive):
    """(member, type, demangled name) of every symbol of the archive's objects."""
    run = subprocess.run([nm, "-A", "-C", archive], capture_output=True, text=True)
    if run.returncode != 0:
        print(f"check-pure-symbols: {nm} cannot read {archive}:\n{run.stderr}", file=sys.stderr)
        sys.exit(2)
    symbols = []
    for line in run.stdout.splitlines():
        if not line.startswith(archive + ":"):
            continue
        match = NM_LINE.match(line[len(archive) + 1:])
        if match:
            symbols.append((match["member"], match["type"], match["name"]))
    return symbols


def is_undefined(kind):
    # U, and the weak references w and v that the linker resolves from elsewhere if it can.
    return kind in "Uwv"


def is_global_definition(kind):
    # Upper case (and u, a unique global) is global; a local symbol of one object, however it is
    # named, satisfies nothing another object needs.
    return not is_undefined(kind) and (kind.isupper() or kind == "u")


def read_allow_list(path):
    exact, prefixes = set(), []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            name = line.split("#", 1)[0].strip()
            if name.endswith("*"):
                prefixes.append(name[:-1])
            elif name:
                exact.add(name)
    return exact, prefixes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[1])
    parser.add_argument("--allow", required=True, help="the list of what may be needed")
    parser.add_argument("--nm", default="nm", help="the toolchain's nm")
    parser.add_argument("--linked", action="append", default=[],
                        help="an archive the library links, held to the list by its own run")
    parser.add_argument("archive")
    args = parser.parse_args()

    symbols = read_symbols(args.nm, args.archive)
    if not symbols:
        print(f"check-pure-symbols: no symbols in {args.archive}", file=sys.stderr)
        return 2
    defined = {name for _, kind, name in symbols if is_global_definition(kind)}
    for linked in args.linked:
        defined |= {name for _, kind, name in read_symbols(args.nm, linked)
                    if is_global_definition(kind)}

    exact, prefixes = read_allow_list(args.allow)
    impure = collections.defaultdict(set)
    for member, kind, name in symbols:
        if (is_undefined(kind) and name not in defined and name not in exact
                and not name.startswith(tuple(prefixes))):
            impure[member].add(name)

    if impure:
        print(f"check-pure-symbols: {args.archive} needs what is not in {args.allow}:")
        for member in sorted(impure):
            for name in sorted(impure[member]):
                print(f"  {member}: {name}")
        print("Such code belongs in the host layer; a pure runtime function goes on the list "
              "with a word on why it reaches nothing.")
        return 1
    needed = {name for _, kind, name in symbols if is_undefined(kind)} - defined
    print(f"check-pure-symbols: {args.archive} is pure "
          f"({len(needed)} runtime symbols needed, all on the list)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

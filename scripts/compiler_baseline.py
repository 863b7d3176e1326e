#!/usr/bin/env python3
"""Holds the core, qelinfo, the windows and the tests to what GCC 9 compiles.

ArcaOS (OS/2) has GCC 9, which takes -std=gnu++2a but knows only the first
pieces of C++20. Debian has no GCC 9, so this check lets GCC 12 stand in: it
compiles every source of the builds given (configured with
CMAKE_EXPORT_COMPILE_COMMANDS; CI gives the build without Qt and the Qt 5.15
build, whose windows ArcaOS builds) once more with -std=gnu++17
-fsyntax-only, each source once.
GCC 9 implements C++17 completely, and in gnu++17 mode GCC 12 still accepts,
as GNU extensions, the early C++20 syntax GCC 9 had as well: designated
initializers, template parameter lists on lambdas, init-statements in
range-based for. What it refuses is what came to GCC with version 10 or
later: std::span, ranges, <format>, <numbers>, concepts and requires,
defaulted and three-way comparisons, comparisons rewritten from ==,
aggregates initialised with parentheses, consteval, constinit, using enum.

The stand-in is stricter than GCC 9 in one way: libstdc++ 12 hides in C++17
mode the few C++20 library members that libstdc++ 9 had with -std=gnu++2a.
Those errors, and only those, are forgiven (ALLOWED below). It is laxer in
that it cannot see library functions added to GCC 10 headers that exist in
C++17 mode, and floating-point std::from_chars/to_chars (GCC 11): the code
uses none.

Usage: compiler_baseline.py BUILD_DIR...
"""

import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

# Errors from library members that libstdc++ 9 has with -std=gnu++2a
# (starts_with/ends_with of strings and views, contains of the associative
# containers, std::erase and std::erase_if) but libstdc++ 12 shows only to
# C++20.
ALLOWED = [
    # The type is named as written ('std::string', 'const std::set<…>') or,
    # for an alias, as its declaration ('using string_view = class …').
    re.compile(r"'(const )?(class |using \w+ = (const )?(class )?)?std::[^']*'( \{aka '[^']*'\})? "
               r"has no member named '(starts_with|ends_with|contains)'"),
    re.compile(r"'(erase|erase_if)' is not a member of 'std'"),
]
ERROR = re.compile(r"^(?P<where>[^:\s][^:]*:\d+:\d+): (fatal )?error: (?P<what>.*)$")
DIRS = ("src/core/", "src/cli/", "src/pm/", "src/app/", "tests/")


def baseline_command(entry):
    """The entry's compile command at gnu++17, checking syntax only."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out = []
    skip = 0
    for arg in args:
        if skip:
            skip -= 1
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = 1
            continue
        if arg in ("-c", "-MD", "-MMD"):
            continue
        if arg.startswith("-std="):
            arg = "-std=gnu++17"
        out.append(arg)
    return out + ["-fsyntax-only"]


def check(entry):
    run = subprocess.run(baseline_command(entry), cwd=entry["directory"], capture_output=True,
                         text=True, env=dict(os.environ, LC_ALL="C"))
    refused = []
    errors = 0
    for line in run.stderr.splitlines():
        m = ERROR.match(line)
        if not m:
            continue
        errors += 1
        if not any(a.search(m["what"]) for a in ALLOWED):
            refused.append(line)
    if run.returncode != 0 and errors == 0:
        refused.append(f"{entry['file']}: the compiler failed without an error line:\n{run.stderr}")
    return refused


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    by_file = {}
    for build in sys.argv[1:]:
        with open(os.path.join(build, "compile_commands.json")) as f:
            for e in json.load(f):
                if os.path.relpath(e["file"], root).replace(os.sep, "/").startswith(DIRS):
                    by_file.setdefault(os.path.realpath(e["file"]), e)
    entries = list(by_file.values())
    if not entries:
        sys.exit("compiler baseline: no sources of the program or the tests in "
                 f"{', '.join(sys.argv[1:])}")
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        refused = [line for lines in pool.map(check, entries) for line in lines]
    for line in refused:
        print(line)
    print(f"compiler baseline: {len(entries)} sources at GCC 9's level, "
          f"{len(refused)} refused")
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main())

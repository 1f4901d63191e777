#!/usr/bin/env python3
"""Fails when a C++ file under src/ or tests/ differs from what clang-format makes of it.

Prints each such file with the unified diff that `clang-format -i FILE` would apply.
Exits 77 (skipped) when clang-format is not installed.
"""
import concurrent.futures
import difflib
import os
import shutil
import subprocess
import sys

SKIPPED = 77
FOLDERS = ("src", "tests")
SUFFIXES = (".cpp", ".h")


def sources(root):
    for folder in FOLDERS:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(SUFFIXES):
                    yield os.path.join(directory, name)


def difference(tool, root, path):
    with open(path, encoding="utf-8") as source:
        before = source.read()
    after = subprocess.run([tool, "--style=file", path], cwd=root, check=True,
                           capture_output=True, text=True).stdout
    if before == after:
        return ""
    name = os.path.relpath(path, root)
    return "".join(difflib.unified_diff(before.splitlines(True), after.splitlines(True),
                                        name, name + " (formatted)"))


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    tool = os.environ.get("CLANG_FORMAT") or shutil.which("clang-format")
    if not tool:
        print("clang-format not found: format check skipped")
        return SKIPPED
    files = list(sources(root))
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        diffs = [d for d in pool.map(lambda p: difference(tool, root, p), files) if d]
    for diff in diffs:
        sys.stdout.write(diff)
    if diffs:
        print(f"\n{len(diffs)} of {len(files)} files are not formatted; "
              "run clang-format -i on each file named above")
        return 1
    print(f"{len(files)} files formatted as .clang-format says")
    return 0


if __name__ == "__main__":
    sys.exit(main())

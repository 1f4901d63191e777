#!/usr/bin/env python3
"""Runs clang-tidy, with the checks of .clang-tidy (tests/ has its own), over every file of src/ and tests/ that the
build compiles, several at a time, and fails on any warning.

A file's findings are kept in BUILD_DIR/tidy-cache under a hash of its preprocessed text, the
tool's version and .clang-tidy, so a rerun only tidies what changed.

Usage: tidy_check.py SOURCE_DIR BUILD_DIR. Exits 77 (skipped) when clang-tidy is not installed
or the build wrote no compile_commands.json.
"""
import concurrent.futures
import hashlib
import json
import shlex
import os
import re
import shutil
import subprocess
import sys

SKIPPED = 77
FOLDERS = ("src", "tests")


def tidy_configs(root):
    yield os.path.join(root, ".clang-tidy")
    for folder in FOLDERS:
        for directory, _, names in sorted(os.walk(os.path.join(root, folder))):
            if ".clang-tidy" in names:
                yield os.path.join(directory, ".clang-tidy")


def translation_units(root, build):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as db:
        entries = json.load(db)
    inside = tuple(os.path.join(root, folder) + os.sep for folder in FOLDERS)
    units = {}
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        # Generated files (moc, autogen) live in the build folder and are not ours to tidy.
        if path.startswith(inside) and not path.startswith(build + os.sep):
            units[path] = entry
    return units


def preprocessed(entry):
    """The unit's text after the preprocessor, or None when that cannot be had."""
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    command, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument != "-c":
            command.append(argument)
    result = subprocess.run(command + ["-E"], cwd=entry["directory"], capture_output=True)
    return result.stdout if result.returncode == 0 else None


def cache_key(salt, entry):
    text = preprocessed(entry)
    if text is None:
        return None
    return hashlib.sha256(salt + entry["file"].encode() + b"\0" + text).hexdigest()


def tidy(tool, root, build, path, entry, salt, cache):
    key = cache_key(salt, entry)
    stored = os.path.join(cache, key) if key else None
    if stored and os.path.exists(stored):
        with open(stored, encoding="utf-8") as kept:
            output = kept.read()
    else:
        # The compiler's own warnings are the build's business; -Werror would make them errors.
        header_filter = "^" + re.escape(root) + "/(src|tests)/"
        result = subprocess.run([tool, "-p", build, "--quiet", "--header-filter=" + header_filter,
                                 "--extra-arg=-Wno-everything", path],
                                cwd=root, capture_output=True, text=True)
        output = result.stdout
        if result.returncode != 0 and not output:
            output = f"{path}:1:1: error: clang-tidy failed: {result.stderr.strip()}\n"
        if stored:
            with open(stored + ".part", "w", encoding="utf-8") as kept:
                kept.write(output)
            os.replace(stored + ".part", stored)
    # "tests/ical/../holidays/X.h" and "tests/holidays/X.h" are one finding.
    findings = [re.sub(r"^[^:]+", lambda m: os.path.normpath(m.group(0)), line)
                for line in output.splitlines() if re.search(r": (warning|error): ", line)]
    return output if findings else "", findings


def main():
    root = os.path.abspath(sys.argv[1])
    build = os.path.abspath(sys.argv[2])
    tool = os.environ.get("CLANG_TIDY") or shutil.which("clang-tidy")
    if not tool:
        print("clang-tidy not found: tidy check skipped")
        return SKIPPED
    if not os.path.exists(os.path.join(build, "compile_commands.json")):
        print("no compile_commands.json in " + build + ": tidy check skipped "
              "(configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON)")
        return SKIPPED
    units = translation_units(root, build)
    files = sorted(units)
    version = subprocess.run([tool, "--version"], capture_output=True).stdout
    salt = hashlib.sha256(version)
    for config in tidy_configs(root):
        with open(config, "rb") as text:
            salt.update(config.encode() + b"\0" + text.read())
    salt = salt.hexdigest().encode()
    cache = os.path.join(build, "tidy-cache")
    os.makedirs(cache, exist_ok=True)
    jobs = int(os.environ.get("QUORVEL_TIDY_JOBS") or 0) or os.cpu_count()
    seen = set()
    reports = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        run = lambda p: tidy(tool, root, build, p, units[p], salt, cache)
        for output, findings in pool.map(run, files):
            # A header's finding shows once, however many files include it.
            fresh = [f for f in findings if f not in seen]
            seen.update(findings)
            if fresh:
                reports.append(output)
    for report in reports:
        sys.stdout.write(report)
    if seen:
        print(f"\n{len(seen)} clang-tidy findings in {len(files)} files (checks of .clang-tidy)")
        return 1
    print(f"{len(files)} files clean under the checks of .clang-tidy")
    return 0


if __name__ == "__main__":
    sys.exit(main())

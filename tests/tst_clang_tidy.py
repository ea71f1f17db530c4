#!/usr/bin/python3
"""clang-tidy over the sources of the programs, benchmarks and tests, with the
checks of .clang-tidy; any finding fails.

    tst_clang_tidy.py SOURCE_DIR BUILD_DIR

A file passes once for its contents and those of everything it includes (as
the build's dependency files list them), so a second run checks only what
changed since. With CI=true, or with no record of earlier passes, every file
is checked."""
import concurrent.futures
import functools
import hashlib
import json
import os
import shlex
import subprocess
import sys
from pathlib import Path

FOLDERS = ("model", "scene", "diagram", "app", "nand", "web", "bench", "tests")


def dependencies(entry):
    """The files a translation unit reads, from the compiler's .d file."""
    words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    if "-o" not in words:
        return None
    depfile = Path(entry["directory"]) / (words[words.index("-o") + 1] + ".d")
    if not depfile.exists():
        return None
    text = depfile.read_text().replace("\\\n", " ")
    files = text.split(":", 1)[1].split() if ":" in text else []
    return sorted({str((Path(entry["directory"]) / f).resolve()) for f in files})


@functools.cache
def contents(name):
    try:
        return hashlib.sha256(Path(name).read_bytes()).digest()
    except OSError:
        return b"missing"


def fingerprint(entry, deps, config):
    digest = hashlib.sha256(config)
    digest.update(entry["command"].encode() if "command" in entry else " ".join(entry["arguments"]).encode())
    for name in deps:
        digest.update(name.encode() + contents(name))
    return digest.hexdigest()


def tidy(build, source):
    run = subprocess.run(["clang-tidy", "-p", str(build), "--quiet", source],
                         capture_output=True, text=True)
    report = "\n".join(line for line in (run.stdout + run.stderr).splitlines()
                       if "warnings generated" not in line)
    found = run.returncode != 0 or " warning: " in report or " error: " in report
    return source, found, report


def main(source_dir, build_dir):
    source_dir, build = Path(source_dir).resolve(), Path(build_dir).resolve()
    config = (source_dir / ".clang-tidy").read_bytes()
    entries = json.loads((build / "compile_commands.json").read_text())
    units = {}
    for entry in entries:
        path = Path(entry["file"]).resolve()
        try:
            relative = path.relative_to(source_dir)
        except ValueError:
            continue
        if relative.parts[0] in FOLDERS and path.suffix == ".cpp":
            units[str(path)] = entry

    record = build / "clang-tidy-passed.json"
    passed = {}
    if os.environ.get("CI") != "true" and record.exists():
        passed = json.loads(record.read_text())
    todo = {}
    for path, entry in units.items():
        deps = dependencies(entry)
        key = fingerprint(entry, deps, config) if deps else None
        if key is None or passed.get(path) != key:
            todo[path] = key

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for path, found, report in pool.map(lambda p: tidy(build, p), sorted(todo)):
            if found:
                failed.append(report)
                passed.pop(path, None)
            elif todo[path]:
                passed[path] = todo[path]
    record.write_text(json.dumps(passed, indent=0, sort_keys=True))
    if failed:
        print("\n".join(failed))
        return 1
    print(f"clang-tidy: nothing found; checked {len(todo)} of {len(units)} files, "
          f"the others unchanged since they passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/python3
"""The instructions of the start, counted by callgrind from exec to the end of
the first frame's QBackingStore::flush, of the real program and of its two
floors (the bare window, and the text floor that paints one line besides),
with what each shared object runs of them itself: dynamic linking shows as
ld.so, font matching as libfontconfig, allocation as libc. Counts are steady
from run to run, so one run each does.

    instructions.py PROGRAM FLOOR
"""
import collections
import os
import re
import subprocess
import sys
import tempfile

RUNS = [("program", [sys.argv[1]]), ("bare window", [sys.argv[2]]), ("text floor", [sys.argv[2], "text"])]


def first_frame(command, work):
    """The instructions to the end of the first flush, in all and by object."""
    out = os.path.join(work, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", "--dump-after=QBackingStore::flush*",
                    "--callgrind-out-file=" + out] + command,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    by_object = collections.Counter()
    names = {}
    total = 0
    obj = "?"
    inclusive = False  # the line after calls= is the callee's cost, not the caller's own
    with open(out + ".1", encoding="utf-8", errors="replace") as dump:
        for line in dump:
            if line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
            elif line.startswith(("ob=", "cob=")):
                # An object's name is given once, where it first appears, then its number.
                m = re.match(r"(c?ob)=(?:\((\d+)\))?\s*(.*)", line.rstrip("\n"))
                if m.group(3):
                    names[m.group(2)] = m.group(3)
                if m.group(1) == "ob":
                    obj = names.get(m.group(2), m.group(3))
            elif line.startswith("calls="):
                inclusive = True
            elif line[:1].isdigit() or line[:1] in "+-*":
                if not inclusive:
                    by_object[os.path.basename(obj)] += int(line.split()[-1])
                inclusive = False
    return total, by_object


with tempfile.TemporaryDirectory(prefix="jk-callgrind-") as work:
    results = [(name,) + first_frame(command, work) for name, command in RUNS]
program, floor = results[0], results[2]
print("instructions to the first frame:", ", ".join("%s %.1f M" % (name, total / 1e6) for name, total, _ in results))
print("program against the text floor: ratio %.3f (target at most 1.05), %+.1f M"
      % (program[1] / floor[1], (program[1] - floor[1]) / 1e6))
print("by object, program against the text floor (M instructions):")
objects = sorted(set(program[2]) | set(floor[2]), key=lambda o: -abs(program[2][o] - floor[2][o]))
for obj in objects[:12]:
    print("  %-32s %7.2f %7.2f %+7.2f" % (obj, program[2][obj] / 1e6, floor[2][obj] / 1e6,
                                          (program[2][obj] - floor[2][obj]) / 1e6))

#!/usr/bin/python3
"""The instructions of a step of "Proč master–slave?" on the desktop,
counted by callgrind in bench_press's RaceStep benchmarks: the step alone
(RaceWindow::step, what it changes and describes) and with the repaint the
event loop then gives it. Counts are steady from run to run.

    racestep.py BENCH_PRESS
"""
import os
import re
import subprocess
import sys
import tempfile


def per_step(benchmark, function, work):
    """Instructions inside `function`, a step, over the times it ran."""
    out = os.path.join(work, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", "--toggle-collect=*" + function + "*",
                    "--callgrind-out-file=" + out, sys.argv[1], "--benchmark_filter=" + benchmark,
                    "--benchmark_min_time=0.5"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen")))
    names, total, steps, callee = {}, 0, 0, None
    with open(out, encoding="utf-8", errors="replace") as dump:
        for line in dump:
            m = re.match(r"c?fn=\((\d+)\)(?: (.*))?", line.rstrip("\n"))
            if m and m.group(2):
                names[m.group(1)] = m.group(2)
            if line.startswith("cfn="):
                callee = names.get(m.group(1))
            elif line.startswith("calls=") and callee and function + "(" in callee:
                steps += int(line[6:].split()[0])
            elif line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
    return total / max(steps, 1), steps


with tempfile.TemporaryDirectory(prefix="jk-callgrind-") as work:
    for benchmark in ["RaceStep latch racing", "RaceStep after presses"]:
        alone, steps = per_step(benchmark, "raceStepAlone", work)
        painted, _ = per_step(benchmark, "raceStepPainted", work)
        print("%s: %.2f M instructions a step (target at most 2 M), %.2f M with its repaint, over %d steps"
              % (benchmark, alone / 1e6, painted / 1e6, steps))

#!/usr/bin/env python3
"""Times commands for the comparison scripts, to the microsecond (the children's own resource
usage; /usr/bin/time counts in hundredths, and a blur of a few hundredths would show as mostly
rounding). Prints "ELAPSED CPU" in seconds, CPU being user + system summed over threads, or
"timeout timeout" when a command fails (one run under `timeout` that took too long).

  timing.py measure REPEAT COMMAND...          the fastest of REPEAT runs
  timing.py net REPEAT COPY... -- WORK...      WORK's time over COPY's

For `net` the two commands run in turn, REPEAT times each, and the median of the differences
of each pair is shown: both of a pair see the same load on the machine, and the median leaves
out a pair that one disturbance hit. A difference is never shown below a millisecond.
"""
import resource
import statistics
import subprocess
import sys
import time


def run(command):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    failed = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
    elapsed = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if failed:
        return None
    return elapsed, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main(mode, repeat, *command):
    repeat = int(repeat)
    if mode == "measure":
        runs = []
        for _ in range(repeat):
            times = run(command)
            if times is None:
                return "timeout timeout"
            runs.append(times)
        return "%.4f %.4f" % min(runs)
    split = command.index("--")
    copy, work = command[:split], command[split + 1:]
    differences = []
    for _ in range(repeat):
        base, times = run(copy), run(work)
        if base is None or times is None:
            return "timeout timeout"
        differences.append([max(t - b, 0.001) for t, b in zip(times, base)])
    return "%.4f %.4f" % tuple(statistics.median(d[i] for d in differences) for i in (0, 1))


if __name__ == "__main__":
    print(main(*sys.argv[1:]))

#!/usr/bin/env python3
"""Runs the benchmark programs and prints their figures as the tables of docs/PERFORMANCE.md:
each of our measurements beside its baseline from the same run, with the ratio.

    tools/bench/report.py [BUILD_DIR]      (default build/release)

Each program runs with 5 repetitions; the tables show the median CPU time per iteration.
"""
import json
import os
import subprocess
import sys

# (program, our benchmark, its baseline, what the ratio says)
PAIRS = [
    ("bench_messaging", "BM_Send_Bus/1", "BM_Send_StdFunction/1",
     "one event, one consumer: bus send / plain std::function call"),
    ("bench_messaging", "BM_Send_Bus/10", "BM_Send_StdFunction/10",
     "one event, ten consumers: bus send / ten std::function calls"),
    ("bench_messaging", "BM_Send_Bus/1", "BM_Send_Signals2/1",
     "one event, one consumer: bus send / boost::signals2"),
    ("bench_messaging", "BM_Send_Bus/10", "BM_Send_Signals2/10",
     "one event, ten consumers: bus send / boost::signals2"),
    ("bench_messaging", "BM_DelayedAndTick_Bus", "BM_DelayedAndTick_StdFunction",
     "delayed event and its delivery: bus / std::function"),
    ("bench_messaging", "BM_DelayedAndTick_Bus", "BM_DelayedAndTick_Signals2",
     "delayed event and its delivery: bus / boost::signals2"),
    ("bench_play", "BM_CanPlayerMove_Query/1000", "BM_CanPlayerMove_PlainLoop/1000",
     "movement query among 1,000 walls: question bus and the walls near / plain loop over all"),
    ("bench_play", "BM_CanPlayerMove_Query/100000", "BM_CanPlayerMove_PlainLoop/100000",
     "movement query among 100,000 walls: question bus and the walls near / plain loop over all"),
]
# Figures that stand alone (no baseline in the program).
SINGLE = [
    ("bench_play", "BM_HeadlessFrames_Room", "one whole headless frame of a room, player walking"),
]


def run(build, program):
    path = os.path.join(build, "bench", program)
    if not os.path.exists(path):
        return None
    out = subprocess.run(
        [path, "--benchmark_format=json", "--benchmark_repetitions=5",
         "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True).stdout
    data = json.loads(out)
    figures = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") == "median":
            figures[b["run_name"]] = (b["cpu_time"], b["time_unit"])
    return figures


def ns(value, unit):
    return value * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[unit]


def show(value_ns):
    if value_ns >= 1e6:
        return "%.2f ms" % (value_ns / 1e6)
    if value_ns >= 1e3:
        return "%.2f µs" % (value_ns / 1e3)
    return "%.1f ns" % value_ns


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    results = {}
    for program in sorted({p for p, *_ in PAIRS} | {p for p, *_ in SINGLE}):
        results[program] = run(build, program)
    print("| measurement | ours | baseline | ratio |")
    print("|---|---|---|---|")
    for program, ours, base, what in PAIRS:
        figures = results.get(program)
        if not figures or ours not in figures or base not in figures:
            continue
        a, b = ns(*figures[ours]), ns(*figures[base])
        print("| %s (`%s %s`) | %s | %s | %.2f× |" % (what, program, ours, show(a), show(b), a / b))
    print()
    print("| measurement | time | rate |")
    print("|---|---|---|")
    for program, name, what in SINGLE:
        figures = results.get(program)
        if not figures or name not in figures:
            continue
        a = ns(*figures[name])
        print("| %s (`%s %s`) | %s | %.0f per second |" % (what, program, name, show(a), 1e9 / a))


if __name__ == "__main__":
    main()

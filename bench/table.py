#!/usr/bin/env python3
"""Prints benchmark medians grouped by case, with ratios to peers and memcpy.

A ratio "x peer" above 1 means the Vastrel row is that many times faster than
the peer; "x memcpy" is the row's time over memcpy's time (1.0 = memory speed).
"""
import json
import sys
from collections import OrderedDict


def main(path):
    with open(path) as f:
        data = json.load(f)
    cases = OrderedDict()
    for b in data["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"]
        operation_case, _, impl = name.rpartition("/")
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
        cases.setdefault(operation_case, OrderedDict())[impl] = b["real_time"] * scale
    for case, impls in cases.items():
        peers = [i for i in impls if not i.startswith("vastrel") and i != "memcpy"]
        print(f"\n{case}")
        header = f"  {'implementation':<18}{'median us':>12}"
        for p in peers:
            header += f"{'x ' + p:>16}"
        if "memcpy" in impls:
            header += f"{'x memcpy':>11}"
        print(header)
        for impl, t in impls.items():
            line = f"  {impl:<18}{t:>12.1f}"
            if impl.startswith("vastrel"):
                for p in peers:
                    line += f"{impls[p] / t:>16.2f}"
                if "memcpy" in impls:
                    line += f"{t / impls['memcpy']:>11.2f}"
            print(line)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "bench/results/latest.json")

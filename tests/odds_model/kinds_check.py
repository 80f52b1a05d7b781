"""Checks both kinds of automatic run that zorvane-odds reports against a model of the draws
written from the program's rules alone (draw_model.py), with starts and pauses of its own.

For each case the model runs first runs (each a program just opened at a random clock value and a
random point of the tick) and runs after a win (a program opened at a random place, its first run
left out, then runs each after a pause drawn evenly from the request's range), and compares each
kind's mean cost with the program's figure: they must agree within ALLOWED_SIGMA combined standard
errors.

    python3 kinds_check.py ZORVANE_ODDS [FIRST_RUN_PROBE]

FIRST_RUN_PROBE takes zorvane-odds' arguments and gives the first runs' figures in zorvane-odds'
JSON names; it is asked only when zorvane-odds' JSON does not carry them.
"""

import json
import math
import multiprocessing
import random
import statistics
import subprocess
import sys
import zlib

from draw_model import Machine, Program

PS_PER_MS = 10**9
PS_PER_US = 10**6
PS_PER_NS = 10**3
PS_PER_S = 10**12

# Some twenty-five comparisons are made. At four standard errors a correct program fails one of
# them by chance with a probability of about 0.2 % (and, the starts being fixed, then always, until
# a start changes), while the faults this check is for (a run after a win without its pause, a
# first run on the generator the last run left) move a figure by five or more.
ALLOWED_SIGMA = 4.0


class NamedMachine:
    def __init__(self, machine, arguments):
        self.machine = machine
        self.arguments = arguments  # zorvane-odds' options for it

    def __str__(self):
        return " ".join(self.arguments) or "the default machine"


WINDOWS = NamedMachine(Machine(15625 * PS_PER_US, 20 * PS_PER_NS, 50 * PS_PER_US), [])
FAST_TICK_SLOW_BATCH = NamedMachine(Machine(1 * PS_PER_MS, 20 * PS_PER_NS, 100 * PS_PER_US),
                                    ["--clock-tick", "1", "--batch-time", "100"])
WINDOWS_TICK_SLOW_BATCH = NamedMachine(Machine(15625 * PS_PER_US, 20 * PS_PER_NS, 100 * PS_PER_US),
                                       ["--clock-tick", "15.625", "--batch-time", "100"])


class Case:
    def __init__(self, named_machine, n, m, pause_s, first_runs, groups, runs_per_group, published_first_run=None):
        self.named_machine = named_machine
        self.machine = named_machine.machine
        self.n = n
        self.m = m
        self.pause_s = pause_s  # (shortest, longest)
        # The model's runs: so many first runs, and so many programs each with so many runs after a
        # win; as many as the model can run in a few seconds, since it is far slower than the engine.
        self.first_runs = first_runs
        self.groups = groups
        self.runs_per_group = runs_per_group
        # (cost ratio, its standard error) of first runs measured apart from both, where known.
        self.published_first_run = published_first_run

    def pause_text(self):
        return f"{self.pause_s[0]:g}-{self.pause_s[1]:g}"

    def name(self):
        return f"{self.n}/{self.m} on {self.named_machine}, pause {self.pause_text()} s"

    def arguments(self):
        return [str(self.n), str(self.m)] + self.named_machine.arguments + ["--pause", self.pause_text()]


# The machines where the kind of run and the pause matter most, and the default one. Published
# first-run figures, measured apart from this code (400 runs each): 0.62 ± 0.05 for 7088/1 and
# 0.46 ± 0.03 for 32768/1 on the default machine, their ± taken as a standard error.
CASES = [
    Case(WINDOWS, 7088, 1, (1, 5), 1600, 100, 16, published_first_run=(0.62, 0.05)),
    Case(WINDOWS, 7088, 2, (1, 5), 800, 50, 16),
    Case(WINDOWS, 100, 1, (1, 5), 4000, 200, 20),
    Case(WINDOWS, 7088, 100, (1, 5), 300, 30, 10),
    Case(WINDOWS, 32768, 1, (1, 5), 400, 20, 10, published_first_run=(0.46, 0.03)),
    Case(FAST_TICK_SLOW_BATCH, 7088, 1, (1, 5), 1000, 100, 16),
    Case(FAST_TICK_SLOW_BATCH, 7088, 1, (0, 0), 0, 60, 16),
    Case(FAST_TICK_SLOW_BATCH, 7088, 2, (0.1, 10), 600, 40, 16),
    Case(WINDOWS_TICK_SLOW_BATCH, 20000, 7, (1, 5), 400, 120, 5),
    Case(WINDOWS_TICK_SLOW_BATCH, 20000, 7, (0, 0), 0, 40, 10),
    Case(WINDOWS_TICK_SLOW_BATCH, 100, 1, (0.1, 10), 2000, 100, 20),
]

# The engine is fast: its figures are taken with enough runs that the model's spread dominates.
ENGINE_RUNS = 10000
ENGINE_START = 2027
CHUNK_PROGRAMS = 50


def seeded_random(*key):
    return random.Random(zlib.crc32(repr(key).encode()))


def first_run_costs(case_index, chunk, count):
    case = CASES[case_index]
    rng = seeded_random("first", case_index, chunk)
    costs = []
    for _ in range(count):
        program = Program(case.machine, rng.getrandbits(32), rng.randrange(case.machine.tick_ps))
        costs.append(program.run_to_win(case.n, case.m) * case.m)
    return costs


def after_a_win_group_means(case_index, chunk, count):
    case = CASES[case_index]
    rng = seeded_random("after", case_index, chunk)
    shortest = round(case.pause_s[0] * PS_PER_S)
    longest = round(case.pause_s[1] * PS_PER_S)
    means = []
    for _ in range(count):
        program = Program(case.machine, rng.getrandbits(32), rng.randrange(case.machine.tick_ps))
        program.run_to_win(case.n, case.m)
        total = 0
        for _ in range(case.runs_per_group):
            program.wait(rng.randint(shortest, longest))
            total += program.run_to_win(case.n, case.m) * case.m
        means.append(total / case.runs_per_group)
    return means


def work_units():
    for index, case in enumerate(CASES):
        for chunk, first in enumerate(range(0, case.first_runs, CHUNK_PROGRAMS)):
            yield ("first", index, chunk, min(CHUNK_PROGRAMS, case.first_runs - first))
        per_chunk = max(1, CHUNK_PROGRAMS // case.runs_per_group)
        for chunk, first in enumerate(range(0, case.groups, per_chunk)):
            yield ("after", index, chunk, min(per_chunk, case.groups - first))


def run_unit(unit):
    kind, index, chunk, count = unit
    work = first_run_costs if kind == "first" else after_a_win_group_means
    return kind, index, work(index, chunk, count)


def mean_and_error(values):
    return statistics.fmean(values), statistics.stdev(values) / math.sqrt(len(values))


def student_t95(degrees):
    # Hill's expansion of Student's quantile about the normal one; within 1e-4 from 5 degrees on.
    z = 1.959963984540054
    d = degrees
    return (z + (z**3 + z) / (4 * d) + (5 * z**5 + 16 * z**3 + 3 * z) / (96 * d**2)
            + (3 * z**7 + 19 * z**5 + 17 * z**3 - 15 * z) / (384 * d**3))


def engine_figures(program, case):
    arguments = case.arguments() + ["--runs", str(ENGINE_RUNS), "--start", str(ENGINE_START), "--threads", "2"]
    report = json.loads(subprocess.run([program, *arguments, "--format", "json"], check=True,
                                       capture_output=True, text=True).stdout)
    machine = (report["clock_tick_ps"], report["purchase_time_ps"], report["batch_time_ps"])
    if machine != (case.machine.tick_ps, case.machine.purchase_ps, case.machine.batch_ps):
        raise SystemExit(f"{case.name()}: zorvane-odds ran on {machine}, not on {case.machine}")
    fair = report["fair"]["mean_yuan"]
    if fair != case.n:
        raise SystemExit(f"{case.name()}: the fair draw costs {fair}, not {case.n}")

    def figure(value, interval, degrees):
        low, high = interval
        return value / fair, (high - low) / 2 / student_t95(degrees) / fair

    after = figure(report["zorvane"]["mean_yuan"], report["zorvane_95"]["mean_yuan"], report["groups"] - 1)
    first = figure(report["first_run"]["mean_yuan"], report["first_run_95"]["mean_yuan"],
                   report["first_run_runs_finished"] - 1)
    return after, first


def main():
    program = sys.argv[1]
    with multiprocessing.Pool(2) as pool:
        pending = pool.map_async(run_unit, list(work_units()))
        engine = [engine_figures(program, case) for case in CASES]
        results = pending.get()
    gathered = {}
    for kind, index, values in results:
        gathered.setdefault((kind, index), []).extend(values)

    failures = []
    print(f"{'case':<62} {'kind':<12} {'model':>16} {'zorvane-odds':>16} {'sigma':>6}")
    for index, case in enumerate(CASES):
        for kind, engine_figure in (("first", engine[index][1]), ("after", engine[index][0])):
            if (kind, index) not in gathered:
                continue
            model_mean, model_error = mean_and_error(gathered[(kind, index)])
            model = (model_mean / case.n, model_error / case.n)
            sigma = (model[0] - engine_figure[0]) / math.hypot(model[1], engine_figure[1])
            label = "first run" if kind == "first" else "after a win"
            print(f"{case.name():<62} {label:<12} {model[0]:>9.3f} ±{1.96 * model[1]:.3f}"
                  f" {engine_figure[0]:>9.3f} ±{1.96 * engine_figure[1]:.3f} {sigma:>6.1f}")
            if abs(sigma) > ALLOWED_SIGMA:
                failures.append(f"{case.name()}, {label}: the model gives {model[0]:.3f}, zorvane-odds "
                                f"{engine_figure[0]:.3f}, {sigma:.1f} standard errors apart")
            if kind == "first" and case.published_first_run:
                published, published_error = case.published_first_run
                for source, (value, error) in (("the model", model), ("zorvane-odds", engine_figure)):
                    apart = (value - published) / math.hypot(error, published_error)
                    print(f"{'':<62} {'published':<12} {published:>9.3f} ±{1.96 * published_error:.3f}"
                          f" against {source}: {apart:.1f} sigma")
                    if abs(apart) > ALLOWED_SIGMA:
                        failures.append(f"{case.name()}, first run: {source} gives {value:.3f}, the published "
                                        f"figure is {published:.3f}, {apart:.1f} standard errors apart")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

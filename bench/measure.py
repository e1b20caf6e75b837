#!/usr/bin/env python3
"""Scripted-session benchmark of the menu programs.

For each menu program and each session size, it writes a session of that
many answers on paths whose cost does not depend on the structure's size,
and measures the built program on it: median wall and CPU time, peak
memory, write system calls, cost per answer, and the ratio to a floor that
reads the same input and writes the same output bytes.  Then it times
start-up against a C program that writes one line, and takes the peak
memory of dsdemos-transcript check over two transcripts of 10 MB.

Where valgrind is installed, it also counts each program's instructions
(callgrind) at the first size, less those of a run with empty input: a
figure that, unlike a time, does not move with the machine's load.

Usage: measure.py BUILD-DIR TOOLS-DIR [--sizes 10000,100000,1000000] [--runs 5]
                  [--sources DIR, where the programs' transcripts/ are; the parent of this folder]
                  [--transcript-memory: that figure alone]
Exits 1 when a session does not end as it should or makes more write calls
than its output bytes / 4096 + 2.
"""

import argparse
import os
import platform
import re
import shutil
import subprocess
import sys
import tempfile

# Each session is a transcript in the program's transcripts/ that types the
# answers before the loop, the loop once, and the answers that end it; the
# numbers say how many answers come before the loop and after it.  Every
# loop leaves the structure as it found it, so each pass costs the same
# whatever the session's length.
SESSIONS = {
    # add at the head, count, ask whether empty, remove from the head
    "sortchain": ("add-to-head-count-ask-whether-empty-remove-then-quit", 0, 1),
    # a ring of three: list it, insert at the beginning, delete that name
    "namering": ("a-ring-of-three-listed-then-a-name-added-and-deleted", 5, 1),
    # insert a small value, show the front, remove it
    "rankline": ("insert-see-the-front-remove-then-exit", 0, 1),
    # one element held: add at the front and at the rear, list, remove both
    "twoends": ("one-held-then-added-at-both-ends-listed-and-both-deleted", 2, 1),
    # one value held: push, list, pop, each followed by Y to go on
    "pilefixed": ("one-held-then-push-traverse-and-pop", 3, 2),
    "pilechain": ("one-held-then-push-traverse-and-pop", 3, 2),
}


def transcript_session(path, head, tail):
    """(head, loop, tail, exit status) of a transcript of plain answers.

    Only what these transcripts hold is read: one answer after the backtick
    of a line, and the exit status; an escape or an end of input is refused
    rather than read wrong."""
    answers, status = [], None
    with open(path) as f:
        for line in f.read().splitlines():
            if line.startswith("[exit "):
                status = int(line[len("[exit "):-1])
            elif "`" in line:
                typed = line.split("`", 1)[1]
                if "\\" in typed or "^" in typed:
                    raise ValueError(f"{path}: an answer this benchmark cannot read: {typed}")
                answers.append(typed)
    if status is None or head + tail >= len(answers):
        raise ValueError(f"{path}: no exit status, or no answers for the loop")
    return answers[:head], answers[head:len(answers) - tail], answers[len(answers) - tail:], status


def session(size, head, loop, tail):
    """The answers of a session of about `size` answers."""
    passes = max(1, (size - len(head) - len(tail)) // len(loop))
    return head + loop * passes + tail


class Tools:
    def __init__(self, folder):
        self.spawn = os.path.join(folder, "spawn")
        self.floor = os.path.join(folder, "floor")
        self.hello = os.path.join(folder, "hello")

    def run(self, runs, input_path, output_path, command):
        """(median wall us, median cpu us, peak KiB, status) of `runs` runs."""
        line = subprocess.run([self.spawn, str(runs), input_path, output_path] + command,
                              capture_output=True, text=True, check=True).stdout.split()
        return float(line[0]), float(line[1]), int(line[2]), int(line[3])


def write_calls(command, input_path):
    """The number of write system calls the command makes, counted by strace."""
    with tempfile.NamedTemporaryFile(suffix=".strace") as trace, open(input_path, "rb") as stdin:
        subprocess.run(["strace", "-f", "-c", "-e", "trace=write", "-o", trace.name] + command,
                       stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        with open(trace.name) as f:
            text = f.read()
    match = re.search(r"^\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(?:\d+\s+)?write\s*$", text, re.M)
    return int(match.group(1)) if match else 0


def instructions(command, input_path):
    """The instructions the command executes, counted by callgrind."""
    with open(input_path, "rb") as stdin:
        done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + command,
                              stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
    match = re.search(r"Collected\s*:\s*(\d+)", done.stderr)
    if not match:
        raise RuntimeError(f"callgrind gave no count for {command[0]}")
    return int(match.group(1))


def transcript_memory(build, tools, size=10_000_000):
    """Peak memory of dsdemos-transcript check over two transcripts of about
    `size` bytes: a session of pilechain recorded piped (pushes, each with
    its continue question), and the same program's answers alone, one a
    line, with no output (check reads it all, runs the program, and finds
    the output differs)."""
    tool = os.path.join(build, "transcript", "dsdemos-transcript")
    program = os.path.join(build, "pilechain", "pilechain")
    if not (os.path.exists(tool) and os.path.exists(program)):
        return
    print()
    print(f"dsdemos-transcript check over a transcript of {size / 1e6:.0f} MB: peak memory")
    with tempfile.TemporaryDirectory() as work:
        answers = os.path.join(work, "answers")
        pushes = size // 117  # the bytes a push, its value and its Y take in the recording
        with open(answers, "w") as f:
            f.write("".join(f"1\n{(i * 7919) % 100000}\nY\n" for i in range(pushes)) + "N\n")
        recorded = subprocess.run([tool, "record", "--piped", "--max-output", "1G", program, answers],
                                  capture_output=True, text=True, check=True).stdout
        alone = ["$ pilechain", "[piped]"]
        length = 0
        while length < size:
            alone.append(f"`{(len(alone) * 7919) % 100000}")
            length += len(alone[-1]) + 1
        texts = {"recorded session": recorded.replace("$ " + program, "$ pilechain", 1),
                 "answers alone": "\n".join(alone + ["[exit 0]"]) + "\n"}
        for name, text in texts.items():
            path = os.path.join(work, "session.t")
            with open(path, "w") as f:
                f.write(text)
            _, _, peak, status = tools.run(1, os.devnull, os.devnull,
                                           [tool, "check", "--max-output", "1G", path, program])
            print(f"{name:<17} {len(text) / 1e6:6.1f} MB  peak {peak / 1024:6.1f} MiB  "
                  f"{peak * 1024 / len(text):5.1f} x the file  (check exit {status})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("tools")
    parser.add_argument("--sizes", default="10000,100000,1000000")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--startup-runs", type=int, default=300)
    parser.add_argument("--sources", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--transcript-memory", action="store_true")
    args = parser.parse_args()
    if args.transcript_memory:
        transcript_memory(args.build, Tools(args.tools))
        return 0
    sizes = [int(s) for s in args.sizes.split(",")]
    tools = Tools(args.tools)
    failed = False
    counted = {}
    can_count = shutil.which("valgrind") is not None
    programs = [name for name in sorted(os.listdir(args.build))
                if os.path.isfile(os.path.join(args.build, name, name))
                and os.access(os.path.join(args.build, name, name), os.X_OK)]
    startup = {name: tools.run(args.startup_runs, os.devnull, os.devnull,
                               [os.path.join(args.build, name, name)])[0] for name in programs}

    print(f"machine: {platform.machine()}, {os.cpu_count()} cores, {platform.platform()}")
    print(f"each time is the median of {args.runs} runs; output goes to /dev/null")
    print()
    print("Scripted sessions (ns/answer: wall time less the program's start-up, per answer)")
    columns = ("program", "answers", "wall ms", "cpu ms", "ns/answer", "peak KiB",
               "out bytes", "writes", "limit", "floor ms", "x floor")
    row = "{:<10} {:>8} {:>9} {:>9} {:>10} {:>9} {:>10} {:>7} {:>7} {:>9} {:>8}"
    print(row.format(*columns))
    with tempfile.TemporaryDirectory() as work:
        for name, (transcript, head_count, tail_count) in SESSIONS.items():
            head, loop, tail, status = transcript_session(
                os.path.join(args.sources, name, "transcripts", transcript + ".t"), head_count, tail_count)
            program = os.path.join(args.build, name, name)
            if not os.path.exists(program):
                print(f"{name:<10} not built")
                continue
            costs = []
            for size in sizes:
                answers = session(size, head, loop, tail)
                input_path = os.path.join(work, "session.in")
                output_path = os.path.join(work, "session.out")
                with open(input_path, "w") as f:
                    f.write("\n".join(answers) + "\n")
                if can_count and size == sizes[0]:
                    counted[name] = (len(answers), instructions([program], input_path) -
                                     instructions([program], os.devnull))
                _, _, _, ended = tools.run(1, input_path, output_path, [program])
                if ended != status:
                    print(f"{name}: the session ended with status {ended}, not {status}", file=sys.stderr)
                    failed = True
                out_bytes = os.path.getsize(output_path)
                wall, cpu, peak, _ = tools.run(args.runs, input_path, os.devnull, [program])
                floor, _, _, _ = tools.run(args.runs, input_path, os.devnull, [tools.floor, output_path])
                writes = write_calls([program], input_path)
                limit = out_bytes // 4096 + 2
                failed = failed or writes > limit
                costs.append((wall - startup[name]) * 1e3 / len(answers))
                print(row.format(name, len(answers), f"{wall / 1e3:.1f}", f"{cpu / 1e3:.1f}",
                                 f"{costs[-1]:.0f}", peak, out_bytes, writes, limit,
                                 f"{floor / 1e3:.1f}", f"{wall / floor:.2f}"))
            if len(costs) > 1:
                print(f"{'':<10} cost per answer at {sizes[-1]} over {sizes[0]}: {costs[-1] / costs[0]:.2f}")

        if counted:
            print()
            print(f"Instructions (callgrind), at {sizes[0]} answers, less those of a run with empty input")
            for name, (answers, count) in counted.items():
                print(f"{name:<10} {count:>12} {count / answers:8.0f} an answer")

        program = os.path.join(args.build, "sortchain", "sortchain")
        if os.path.exists(program):
            count = max(sizes)
            input_path = os.path.join(work, "hold.in")
            with open(input_path, "w") as f:
                f.write("1\n1\n" * count + "7\n9\n")
            wall, _, peak, _ = tools.run(1, input_path, os.devnull, [program])
            print()
            print(f"sortchain holding {count} nodes: peak {peak / 1024:.1f} MiB ({wall / 1e3:.0f} ms)")

    transcript_memory(args.build, tools)

    print()
    print(f"Start-up with empty input, median of {args.startup_runs} runs")
    base, _, _, _ = tools.run(args.startup_runs, os.devnull, os.devnull, [tools.hello])
    print(f"{'C, one line':<12} {base:>9.1f} us")
    for name in programs:
        size = os.path.getsize(os.path.join(args.build, name, name))
        print(f"{name:<12} {startup[name]:>9.1f} us  {startup[name] / base:5.2f} x   {size:>8} bytes")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A class of builds checked in one call of dsdemos-transcript.

300 builds, copies of the sixteen programs in folders of their own, a few
with a planted fault (a message changed in the binary), are checked with
`check -j` against every transcript of their program's transcripts/.  The
time is set against the floor: the sum of the programs' own run time, each
pair's answers piped into its build once.  The planted faults must fail
exactly the sessions that show the changed message, on exactly those
builds, and everything else must pass.  Then `record` of 2,500 answers.

Usage: classCheck.py BUILD-DIR SOURCE-DIR TOOLS-DIR [--builds 300] [--jobs N]
Exits 1 when the failures are not exactly the planted ones.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as tree

# (build number, program, message, the same length changed)
PLANTED = [
    (7, "sortchain", b"3. Add node", b"3. Adx node"),
    (23, "sortchain", b"3. Add node", b"3. Adx node"),
    (54, "rpneval", b"The result=", b"The resulx="),
    (121, "slotcut", b"Enter the position in the array for insertion", b"Enter the position in the array for insertiox"),
]
# Each message is one the build keeps as a text of its own: a short one
# may be written by immediate stores instead (console::out copies a text of
# known size inline), where no patch of its bytes reaches.


def built_programs(build):
    """The programs the build made, in the order it names them."""
    with open(os.path.join(build, "programs.txt")) as names:
        return names.read().split()


def transcripts(source, program):
    folder = os.path.join(source, program, "transcripts")
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".t"))


def make_class(build, programs, folder, count):
    """The builds: folder/NNN/PROGRAM; returns {path: planted message or None}."""
    planted = {number: (program, old, new) for number, program, old, new in PLANTED}
    builds = {}
    for number in range(count):
        program = programs[number % len(programs)]
        if number in planted:
            program = planted[number][0]
        target = os.path.join(folder, "%03d" % number, program)
        os.makedirs(os.path.dirname(target))
        binary = open(os.path.join(build, program, program), "rb").read()
        fault = None
        if number in planted:
            _, old, new = planted[number]
            if binary.count(old) == 0:
                sys.exit("classCheck.py: %r does not stand in %s" % (old, program))
            binary = binary.replace(old, new)
            fault = old
        with open(target, "wb") as out:
            out.write(binary)
        os.chmod(target, 0o755)
        builds[target] = (program, fault)
    return builds


def floor(tools, builds, source):
    """Seconds: each pair's answers piped into its build once, one after another."""
    total = 0.0
    with tempfile.TemporaryDirectory() as scratch:
        for path, (program, _) in builds.items():
            for transcript in transcripts(source, program):
                answers = os.path.join(scratch, "answers")
                with open(answers, "w") as out:
                    out.write(typed(open(transcript).read()))
                line = subprocess.run([os.path.join(tools, "spawn"), "1", answers, "/dev/null", path],
                                      capture_output=True, text=True, check=True).stdout.split()
                total += float(line[0]) / 1e6
    return total


def typed(text):
    """The answers of a transcript, as its piped replay sends them (escapes left as written:
    the floor needs the amount of work, not every byte)."""
    answers = []
    for line in text.splitlines()[:-1]:
        if line.startswith("! ") or line.startswith("$ "):
            continue
        at = line.find("`")
        while at > 0 and line[at - 1] == "\\":
            at = line.find("`", at + 1)
        if at < 0:
            continue
        answer = line[at + 1:]
        if "^D" in answer:
            answers.append(answer[:answer.find("^D")])
            break
        answers.append(answer + "\n")
    return "".join(answers)


def giant_check(command, build, folder):
    """Peak memory (KiB) of `check` over a 10 MB transcript of 300,000
    answers, and the file's size: the most answers a byte, the most memory."""
    path = os.path.join(folder, "giant.t")
    with open(path, "w") as giant:
        giant.write("$ pilefixed\n")
        for number in range(300000):
            giant.write("Select choice: `%d\nNode %d added\n" % (number % 9, number))
        giant.write("[exit 0]\n")
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.dup2(devnull, 2)
        os.execv(command, [command, "check", "--timeout", "2", path, os.path.join(build, "pilefixed", "pilefixed")])
    _, _, usage = os.wait4(pid, 0)
    return usage.ru_maxrss, os.path.getsize(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("source")
    parser.add_argument("tools")
    parser.add_argument("--builds", type=int, default=300)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    command = os.path.join(options.build, "transcript", "dsdemos-transcript")
    programs = built_programs(options.build)
    sessions = [os.path.join(options.source, program, "transcripts") for program in programs
                if transcripts(options.source, program)]
    with tempfile.TemporaryDirectory() as scratch:
        folder = os.path.join(scratch, "class")
        builds = make_class(options.build, programs, folder, options.builds)
        report = os.path.join(scratch, "report.xml")
        start = time.perf_counter()
        checked = subprocess.run([command, "check", "-j", str(options.jobs), "--junit", report] + sessions +
                                 sorted(builds), capture_output=True, text=True)
        took = time.perf_counter() - start
        if checked.returncode not in (0, 1):
            sys.exit("classCheck.py: check failed with %d: %s" % (checked.returncode, checked.stderr))
        failed = set()
        cases = 0
        for suite in tree.parse(report).getroot():
            for case in suite:
                cases += 1
                if len(case):
                    failed.add((suite.get("name"), case.get("name")))
        expected = set()
        for path, (program, fault) in builds.items():
            if fault is None:
                continue
            for transcript in transcripts(options.source, program):
                if fault.decode() in open(transcript).read():
                    expected.add((path, transcript))
        spent = floor(options.tools, builds, options.source)

        answers = os.path.join(scratch, "answers")
        with open(answers, "w") as out:
            out.write("1\n5\nY\n2\nY\n" * 500)
        start = time.perf_counter()
        recorded = subprocess.run([command, "record", os.path.join(options.build, "pilefixed", "pilefixed"), answers],
                                  capture_output=True, text=True)
        recording = time.perf_counter() - start

    print("class check: %d builds, %d pairs, -j %d" % (len(builds), cases, options.jobs))
    print("  check wall: %.2f s" % took)
    print("  floor (the builds' own run time, piped, one after another): %.2f s; / %d cores: %.2f s"
          % (spent, options.jobs, spent / options.jobs))
    print("  check / floor: %.2f; check / (floor / cores): %.2f" % (took / spent, took / (spent / options.jobs)))
    print("  planted faults: %d builds; failing pairs: %d, expected %d, the same: %s"
          % (len(PLANTED), len(failed), len(expected), failed == expected))
    print("record of 2,500 answers (pilefixed): %.2f s, exit status %d" % (recording, recorded.returncode))
    with tempfile.TemporaryDirectory() as folder:
        peak, size = giant_check(command, options.build, folder)
    print("check of a %.1f MB transcript of 300,000 answers: peak memory %.1f MB, %.1f times the file"
          % (size / 1e6, peak * 1024 / 1e6, peak * 1024 / size))
    if failed != expected:
        for pair in sorted(failed - expected):
            print("  failed, not planted: %s %s" % pair)
        for pair in sorted(expected - failed):
            print("  planted, not failed: %s %s" % pair)
        return 1
    return 0 if recorded.returncode == 0 else 1


if __name__ == "__main__":
    sys.exit(main())

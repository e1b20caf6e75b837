#!/usr/bin/env python3
"""A class's handed-in exercises scored in one call of dsdemos-transcript.

300 handed-in files of 50 answers each: sessions of sortchain, each its
own values added in order after the exercise's set-up, recorded at a
terminal as the page saves them, with a prediction after every value
added, right or wrong.  `results -j` over them is set against `check -j`
over the same 300 sessions; the goal is within 3 times.  Every file must
be scored, and each learner's score must be the one planted.

Usage: classResults.py BUILD-DIR [--files 300] [--jobs N]
Exits 1 when a file is not scored, or a score is not the one planted.
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time

SETUP = ["3", "1", "3", "5"]
ADDED = 22  # values added after the set-up: 4 + 44 + display + quit = 50 answers


def prediction(after, values, right):
    """The [predicted] line after answer `after`, the list as it then holds `values`."""
    said = list(values)
    if not right:
        said[0], said[-1] = said[-1], said[0]
    text = json.dumps([{"title": "list", "values": said, "markers": [{"name": "head", "at": 0}]}],
                      separators=(",", ":"))
    return "[predicted %d %s] %s" % (after, "right" if right else "wrong", text)


def learner(command, folder, number):
    """One handed-in file; the questions it gets right, and those it answers."""
    chance = random.Random(number)
    values = [1, 5]
    answers = list(SETUP)
    lines = []
    right = 0
    for _ in range(ADDED):
        value = chance.randrange(100, 1000)  # never the first or the last: a wrong answer is wrong
        values.append(value)
        answers += ["3", str(value)]
        shown = [str(each) for each in sorted(values)]
        good = chance.random() < 0.7
        right += good
        lines.append(prediction(len(answers), shown, good))
    answers += ["8", "9"]
    recorded = subprocess.run([command, "record", "sortchain", "-"], input="".join(a + "\n" for a in answers),
                              capture_output=True, text=True, check=True).stdout
    exercise = ["[exercise program] sortchain", "[exercise title] Insert in order"]
    exercise += ["[exercise setup] " + answer for answer in SETUP]
    exercise += ["[exercise does] predict", "[exercise values] fixed"]
    head, rest = recorded.split("\n", 1)
    body, status = rest.rstrip("\n").rsplit("\n", 1)
    path = os.path.join(folder, "%03d" % number, "insert-in-order.t")
    os.makedirs(os.path.dirname(path))
    with open(path, "w") as out:
        out.write("\n".join([head] + exercise + [body] + lines + [status]) + "\n")
    return path, right, ADDED


def timed(arguments):
    start = time.perf_counter()
    done = subprocess.run(arguments, capture_output=True, text=True)
    return time.perf_counter() - start, done


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--files", type=int, default=300)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    command = os.path.join(options.build, "transcript", "dsdemos-transcript")
    with tempfile.TemporaryDirectory() as scratch:
        folder = os.path.join(scratch, "handed-in")
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            planted = list(pool.map(lambda number: learner(command, folder, number), range(options.files)))
        jobs = ["-j", str(options.jobs)]
        checking, checked = timed([command, "check"] + jobs + [folder, os.path.join(options.build, "sortchain", "sortchain")])
        scoring, scored = timed([command, "results"] + jobs + [folder])
    answers = len(SETUP) + 2 * ADDED + 2
    print("a class's results: %d handed-in files of %d answers and %d predictions each, -j %d"
          % (options.files, answers, ADDED, options.jobs))
    print("  check over the same sessions: %.2f s, exit status %d" % (checking, checked.returncode))
    print("  results: %.2f s, exit status %d" % (scoring, scored.returncode))
    print("  results / check: %.2f (goal: at most 3)" % (scoring / checking))
    wrong = 0
    for path, right, asked in planted:
        if not re.search(r"^  %s  %d/%d$" % (re.escape(path), right, asked), scored.stdout, re.MULTILINE):
            wrong += 1
    print("  files scored as planted: %d of %d" % (len(planted) - wrong, len(planted)))
    if wrong or scored.returncode != 0 or checked.returncode != 0:
        print(scored.stdout[-2000:] + scored.stderr + checked.stderr, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

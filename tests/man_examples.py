#!/usr/bin/env python3
"""Replays the sessions of every man page's EXAMPLES against the built
programs and fails where the page and the program disagree.

A session is an .EX block of EXAMPLES.  "$ prog" runs the program at a
pseudo-terminal: the bold texts are typed, each as one line, once the page's
text before it has appeared, and the screen (echo included) must be the
page's text.  "$ printf ... | prog" runs through the shell.  "$ echo $?"
checks the exit status of the run before it.  Addresses are compared as
0x... since they differ from run to run.

Usage: man_examples.py SOURCE-DIR BUILD-DIR
"""

import os
import pty
import re
import select
import subprocess
import sys
import time

LIMIT = 5.0

ESCAPES = [(r"\e", "\\"), (r"\(aq", "'"), (r"\(dq", '"'), (r"\(rs", "\\"), (r"\(ti", "~"),
           (r"\(ha", "^"), (r"\(ga", "`"), (r"\-", "-"), (r"\ ", " "), (r"\&", ""), (r"\(bu", "*")]


def plain(line):
    """A line of roff as it shows on the screen, and the bold texts in it."""
    bold = re.findall(r"\\fB(.*?)\\f[PR]", line)
    text = re.sub(r"\\f[BIRP]", "", line)
    bold = [unescape(b) for b in bold]
    return unescape(text), bold


def unescape(text):
    for roff, shown in ESCAPES:
        text = text.replace(roff, shown)
    return text


def masked(text):
    return re.sub(r"0x[0-9a-f]+", "0x...", text)


def sessions(page):
    """The .EX blocks of the EXAMPLES section, as lists of roff lines."""
    with open(page) as f:
        lines = f.read().split("\n")
    inside = False
    block = None
    for line in lines:
        if line.startswith(".SH"):
            inside = line.strip() == ".SH EXAMPLES"
        elif inside and line.startswith(".EX"):
            block = []
        elif inside and line.startswith(".EE"):
            yield block
            block = None
        elif block is not None and not re.match(r"\.(ta|DT)\b", line):
            block.append(line)


def commands(block):
    """Splits a session into (command, [(screen text, typed texts)]) runs."""
    runs = []
    for line in block:
        text, bold = plain(line)
        # A prompt may stand at the end of the line the program left open.
        at = text.find("$ ")
        if bold and at >= 0 and text[at + 2:] == bold[-1]:
            if runs:
                runs[-1][1].append((text[:at], []))
            runs.append((bold[-1], []))
            continue
        if runs:
            runs[-1][1].append((text, bold))
    # The block ends at the shell's next prompt, alone or after output that
    # has no line end.
    if runs and runs[-1][1] and runs[-1][1][-1] == ("$", []):
        runs[-1][1][-1] = ("", [])
    elif runs and runs[-1][1] and runs[-1][1][-1][0].endswith("$") and not runs[-1][1][-1][1]:
        runs[-1][1][-1] = (runs[-1][1][-1][0][:-1], [])
    return runs


def at_terminal(program, lines):
    """Runs program at a pseudo-terminal; returns (problem or None, status)."""
    expected = ""
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(program, [program])
    screen = b""

    def wait_for(text):
        nonlocal screen
        deadline = time.time() + LIMIT
        while True:
            shown = screen.decode(errors="replace").replace("\r\n", "\n")
            if len(shown) >= len(text) or time.time() > deadline:
                return shown
            ready, _, _ = select.select([fd], [], [], 0.05)
            if ready:
                try:
                    data = os.read(fd, 65536)
                except OSError:
                    data = b""
                if not data:
                    return screen.decode(errors="replace").replace("\r\n", "\n")
                screen += data

    problem = None
    for number, (text, typed) in enumerate(lines):
        last = number == len(lines) - 1
        # What the program writes before each answer, then the answer, which
        # the terminal echoes, with its line end.
        before = text
        for answer in typed:
            before = before[: before.rfind(answer)] if answer in before else before
        expected += before
        shown = wait_for(expected)
        if masked(shown[: len(expected)]) != masked(expected):
            problem = (expected, shown)
            break
        for answer in typed:
            os.write(fd, (answer + "\n").encode())
            expected += answer + "\n"
        if not typed and not last:
            expected += "\n"
    if problem is None:
        shown = wait_for(expected + "\0" * 65536)  # everything, to the end
        if masked(shown) != masked(expected):
            problem = (expected, shown)
    try:
        os.close(fd)
    except OSError:
        pass
    _, status = os.waitpid(pid, 0)
    return problem, os.waitstatus_to_exitcode(status)


def main():
    source, build = sys.argv[1], sys.argv[2]
    programs = sorted(d for d in os.listdir(build) if os.path.isfile(os.path.join(build, d, d)))
    path = os.pathsep.join(os.path.join(build, d) for d in programs) + os.pathsep + os.environ["PATH"]
    failures = 0
    checked = 0
    for name in programs:
        page = os.path.join(source, name, name + ".1")
        for block in sessions(page):
            status = None
            for command, lines in commands(block):
                checked += 1
                where = f"{name}.1: $ {command}"
                if command == "echo $?":
                    if status is None or lines[0][0] != str(status):
                        print(f"{where}: the page says {lines[0][0]!r}, the status was {status}")
                        failures += 1
                    continue
                if command in programs:
                    problem, status = at_terminal(os.path.join(build, command, command), lines)
                else:
                    expected = "\n".join(text for text, _ in lines)
                    run = subprocess.run(["sh", "-c", command], capture_output=True, text=True,
                                         env=dict(os.environ, PATH=path), timeout=LIMIT)
                    status = run.returncode
                    shown = run.stdout + run.stderr
                    problem = None if masked(shown) == masked(expected) else (expected, shown)
                if problem:
                    expected, shown = problem
                    print(f"{where}: the screen differs from the page\n--- page:\n{expected}\n--- screen:\n{shown}\n")
                    failures += 1
    print(f"{checked} commands of {len(programs)} man pages replayed, {failures} differ")
    return 1 if failures or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())

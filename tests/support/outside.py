"""What the scripts that play the game from outside share: checks that are counted, and the
processes they start (a private X display among them), each ended on the way out.

A script adds tests/support to its path and imports this; `failures` holds what did not hold.
"""
import os
import signal
import subprocess
import sys
import time

verbose = "--verbose" in sys.argv
started = []  # process groups to end, newest last
failures = []


def say(*what):
    if verbose:
        print(*what, flush=True)


def check(condition, what):
    say(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def start(command, env, **kwargs):
    process = subprocess.Popen(command, env=env, start_new_session=True, **kwargs)
    started.append(process)
    return process


def end_all():
    for process in reversed(started):
        say("ending", process.args[0], process.pid)
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            continue
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def start_display(env, size):
    """A private Xvfb of SIZE ("1366x768") on a display number it picks itself."""
    read, write = os.pipe()
    start(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
          env, pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    deadline = time.time() + 20
    while not number.endswith(b"\n") and time.time() < deadline:
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    if not number.strip():
        sys.exit("Xvfb did not start")
    return ":" + number.decode().strip()

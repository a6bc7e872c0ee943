#!/usr/bin/env python3
"""Start-up of the game against an empty Qt window, under Xvfb, measured two ways.

- shown: each program ends itself once its first window is painted (QUILLMERE_QUIT_WHEN_SHOWN,
  a hook in the program); the time is from launch to its exit.
- mapped: nothing of the programs is used. The X server is watched for the first top-level
  window to be mapped (a MapNotify on the root window, what a window manager sees); the time is
  from launch until then, and the program is killed there.

The game plays from a data folder made beforehand with 21 players and a library of 100
puzzles, the most it is built for. The programs are launched in turn (game, empty window,
game, ...), so a busy machine slows them alike and their ratios stay fair; the load is printed
with them. The peak resident memory is the kernel's count for each ended child.

The empty window (bench/empty_window.cpp) draws no text, so it never reads the font
configuration nor loads a font; `empty_window --text` shows one line in the default font, a
second yardstick that pays for text as any window with words does.

    python3 bench/startup.py [BUILD_DIR] [RUNS]       (default build-test, 15)

With QUILLMERE_BENCH_DISPLAY=:N it measures on that X server, already running (a display
of one's own on a machine others share), instead of starting one.
"""
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build-test"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
game = os.path.join(build, "src/ui/quillmere")
empty = os.path.join(build, "bench/empty_window")
filler = os.path.join(build, "bench/fill_data_folder")

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", MapEvent), ("pad", ctypes.c_long * 24)]


def load_xlib():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


def start_display():
    given = os.environ.get("QUILLMERE_BENCH_DISPLAY")
    if given:
        return None, given
    for number in range(90, 100):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.time() + 10
            while not os.path.exists(f"/tmp/.X11-unix/X{number}"):
                if time.time() > deadline:
                    xvfb.kill()
                    sys.exit("Xvfb did not start")
                time.sleep(0.05)
            time.sleep(0.2)
            return xvfb, f":{number}"
    sys.exit("no free display number")


class Watcher:
    """The display's map events, read through a connection of our own."""

    def __init__(self, x11, name):
        self.x11 = x11
        self.display = x11.XOpenDisplay(name.encode())
        if not self.display:
            sys.exit("cannot open the display")
        x11.XSelectInput(self.display, x11.XDefaultRootWindow(self.display),
                         SUBSTRUCTURE_NOTIFY_MASK)
        x11.XFlush(self.display)
        self.event = Event()

    def drain(self):
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, ctypes.byref(self.event))

    def wait_for_map(self, deadline):
        """True once a window other than a popup is mapped; False at the deadline."""
        fd = self.x11.XConnectionNumber(self.display)
        while True:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, ctypes.byref(self.event))
                if self.event.type == MAP_NOTIFY and not self.event.map.override_redirect:
                    return True
            left = deadline - time.perf_counter()
            if left <= 0:
                return False
            select.select([fd], [], [], left)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def run_shown(command, env):
    """Wall seconds from launch to the program's own end at its first paint, and peak RSS."""
    begin = time.perf_counter()
    child = subprocess.Popen(command, env=dict(env, QUILLMERE_QUIT_WHEN_SHOWN="1"),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - begin
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed")
    return wall, usage.ru_maxrss / 1024


def run_mapped(command, env, watcher):
    """Wall seconds from launch until its first window is mapped, and peak RSS until then."""
    watcher.drain()
    begin = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    mapped = watcher.wait_for_map(begin + 20)
    wall = time.perf_counter() - begin
    child.send_signal(signal.SIGKILL)
    _, _, usage = os.wait4(child.pid, 0)
    if not mapped:
        sys.exit(f"{command[0]} showed no window")
    return wall, usage.ru_maxrss / 1024


def main():
    for program in (game, empty, filler):
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} is missing: build with -DQUILLMERE_BENCH=ON")
    xvfb, name = start_display()
    folder = tempfile.mkdtemp()
    watcher = None
    try:
        watcher = Watcher(load_xlib(), name)
        subprocess.run([filler, folder], check=True)
        env = dict(os.environ, DISPLAY=name)
        for variable in ("QT_QPA_PLATFORM", "QUILLMERE_QUIT_WHEN_SHOWN"):
            env.pop(variable, None)
        programs = (("game", [game, "--data-dir", folder]), ("empty", [empty]),
                    ("text", [empty, "--text"]))
        measures = (("shown", lambda c: run_shown(c, env)),
                    ("mapped", lambda c: run_mapped(c, env, watcher)))
        # One untimed launch each, so all start from a warm file cache.
        for _, command in programs:
            run_shown(command, env)
        times = {(m, p): [] for m, _ in measures for p, _ in programs}
        memory = {(m, p): [] for m, _ in measures for p, _ in programs}
        loads = []
        for _ in range(runs):
            for measure, run in measures:
                for label, command in programs:
                    wall, rss = run(command)
                    times[measure, label].append(wall)
                    memory[measure, label].append(rss)
            loads.append(os.getloadavg()[0])
        print(f"runs: {runs} of each, in turn; load average {min(loads):.2f} to {max(loads):.2f}")
        print("median     game     empty  text-window   game/empty  game/text")
        for measure, _ in measures:
            t = {p: statistics.median(times[measure, p]) * 1000 for p, _ in programs}
            m = {p: statistics.median(memory[measure, p]) for p, _ in programs}
            print(f"{measure:6} {t['game']:6.1f} ms {t['empty']:6.1f} ms {t['text']:6.1f} ms"
                  f"      {t['game'] / t['empty']:.2f}       {t['game'] / t['text']:.2f}")
            print(f"{'':6} {m['game']:6.1f} MB {m['empty']:6.1f} MB {m['text']:6.1f} MB"
                  f"      {m['game'] / m['empty']:.2f}       {m['game'] / m['text']:.2f}")
    finally:
        if watcher:
            watcher.close()
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


main()

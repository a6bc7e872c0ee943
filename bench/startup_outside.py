#!/usr/bin/env python3
"""Start-up of the game against an empty Qt window, seen only from the display's side.

bench/startup.py lets each program end itself when its first window is shown, through a hook in
the program. This one uses nothing of the programs: it watches the X server for the first
top-level window to be mapped (a MapNotify on the root window, what a window manager would see),
times each launch until then, and then kills the program. Both programs are launched alternately,
so a busy machine slows both alike and their ratio stays fair. The peak resident memory is the
kernel's count for the killed child.

    python3 bench/startup_outside.py [BUILD_DIR] [RUNS]       (default build-test, 15)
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


def start_display():
    for number in range(80, 90):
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


def wait_for_map(display, deadline):
    """Blocks until a window that is not an override-redirect popup is mapped."""
    event = Event()
    fd = x11.XConnectionNumber(display)
    while True:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            if event.type == MAP_NOTIFY and not event.map.override_redirect:
                return True
        left = deadline - time.perf_counter()
        if left <= 0:
            return False
        select.select([fd], [], [], left)


def run(command, env, display):
    """Wall seconds from launch until the first window is mapped, and the peak RSS in MB."""
    begin = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    mapped = wait_for_map(display, begin + 20)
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
    display = x11.XOpenDisplay(name.encode())
    try:
        if not display:
            sys.exit("cannot open the display")
        x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
        x11.XFlush(display)
        subprocess.run([filler, folder], check=True)
        env = dict(os.environ, DISPLAY=name)
        for variable in ("QT_QPA_PLATFORM", "QUILLMERE_QUIT_WHEN_SHOWN"):
            env.pop(variable, None)
        programs = (("game", [game, "--data-dir", folder]), ("empty", [empty]))
        # One untimed launch each, so both start from a warm file cache.
        for _, command in programs:
            run(command, env, display)
        times = {"game": [], "empty": []}
        memory = {"game": [], "empty": []}
        for _ in range(runs):
            for label, command in programs:
                wall, rss = run(command, env, display)
                times[label].append(wall)
                memory[label].append(rss)
        g, e = statistics.median(times["game"]), statistics.median(times["empty"])
        gm, em = statistics.median(memory["game"]), statistics.median(memory["empty"])
        print(f"runs: {runs} each, alternately, until mapped; "
              f"load average {os.getloadavg()[0]:.2f}")
        print(f"start-up   game {g * 1000:7.1f} ms   empty window {e * 1000:7.1f} ms   "
              f"ratio {g / e:.2f}")
        print(f"peak RSS   game {gm:7.1f} MB   empty window {em:7.1f} MB   ratio {gm / em:.2f}")
    finally:
        if display:
            x11.XCloseDisplay(display)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


main()

#!/usr/bin/env python3
"""Start-up of the game against an empty Qt window, under Xvfb.

Launches the game and the empty window (bench/empty_window.cpp) alternately, each until its
first window is on the screen (QUILLMERE_QUIT_WHEN_SHOWN), and prints the median wall times,
their ratio, and the peak resident memory of each. The game plays from a data folder made
beforehand with 21 players and a library of 100 puzzles, the most it is built for.

    python3 bench/startup.py [BUILD_DIR] [RUNS]       (default build-test, 15)
"""
import os
import shutil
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


def start_display():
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
            return xvfb, f":{number}"
    sys.exit("no free display number")


def run(command, env):
    """Wall seconds from launch to exit, and the peak resident memory in MB."""
    begin = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - begin
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed")
    return wall, usage.ru_maxrss / 1024


def main():
    for program in (game, empty, filler):
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} is missing: build with -DQUILLMERE_BENCH=ON")
    xvfb, display = start_display()
    folder = tempfile.mkdtemp()
    try:
        subprocess.run([filler, folder], check=True)
        env = dict(os.environ, DISPLAY=display, QUILLMERE_QUIT_WHEN_SHOWN="1")
        env.pop("QT_QPA_PLATFORM", None)
        # One untimed launch each, so both start from a warm file cache.
        run([game, "--data-dir", folder], env)
        run([empty], env)
        times = {"game": [], "empty": []}
        memory = {"game": [], "empty": []}
        for _ in range(runs):
            for name, command in (("game", [game, "--data-dir", folder]), ("empty", [empty])):
                wall, rss = run(command, env)
                times[name].append(wall)
                memory[name].append(rss)
        g, e = statistics.median(times["game"]), statistics.median(times["empty"])
        gm, em = statistics.median(memory["game"]), statistics.median(memory["empty"])
        print(f"runs: {runs} each, alternately; load average {os.getloadavg()[0]:.2f}")
        print(f"start-up   game {g * 1000:7.1f} ms   empty window {e * 1000:7.1f} ms   "
              f"ratio {g / e:.2f}")
        print(f"peak RSS   game {gm:7.1f} MB   empty window {em:7.1f} MB   ratio {gm / em:.2f}")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)


main()

#!/usr/bin/env python3
"""The logic grid on a Wayland desktop, as a new player meets it.

Starts a private X display (Xvfb) of 1366 by 768, the reference Wayland compositor (weston)
inside it on its own socket and runtime folder, and the game as a native Wayland client on a
fresh data folder. By keys alone (the display's keys become the compositor's), it signs in,
chooses the logic grid, deals a puzzle and closes the introduction, then presses Y (and
moves the cursor on). From
pictures of the screen it checks that the whole board is in view (every cell of its first
row and first column, none covered), that the clues stand beside the board, none covered and
every one in view, and that the Y marked the grid's first cell: the keys went to the grid.
Everything it started is ended on the way out. Exit status 0 when every check held; with
--verbose it says what it saw, with --shot=FILE.png it keeps the last picture.

    python3 tests/desktop/grid_in_view.py [BUILD_DIR] [--verbose] [--shot=FILE.png]

Needs Xvfb, xdotool, ImageMagick, weston and Qt's Wayland platform (qt6-wayland); without
them it says so and exits with 77,
which the test command counts as skipped.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from outside import check, end_all, failures, start, start_display  # noqa: E402

args = [a for a in sys.argv[1:] if not a.startswith("--")]
options = dict(a[2:].split("=", 1) for a in sys.argv[1:] if a.startswith("--") and "=" in a)
build = args[0] if args else "build-test"
game = os.path.abspath(os.path.join(build, "src/ui/quillmere"))
WIDTH, HEIGHT = 1366, 768
MISSING = 77

# The grid's cells: empty, then the player's and the following Yes and No.
CELLS = {(0xC0, 0xC0, 0xC0), (0x80, 0xFF, 0x80), (0xC0, 0xFF, 0xC0), (0xFF, 0x80, 0x80),
         (0xFF, 0xC0, 0xC0)}
YES = {(0x80, 0xFF, 0x80), (0xC0, 0xFF, 0xC0)}
WHITE = (0xFF, 0xFF, 0xFF)
SIDE = 25  # cells along the board's first row and down its first column: five blocks of five


def wait_until(what, condition, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if condition():
            return
        time.sleep(0.2)
    sys.exit(f"not within {timeout} s: {what}")


class Shot:
    """A picture of the whole screen, pixel by pixel."""

    def __init__(self, env):
        self.raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=env,
                                  capture_output=True, check=True).stdout
        if "shot" in options:
            subprocess.run(["import", "-window", "root", options["shot"]], env=env, check=False)

    def at(self, x, y):
        i = (y * WIDTH + x) * 3
        return tuple(self.raw[i:i + 3])

    def runs(self, colours, line, across=True, least=5):
        """The stretches of `colours` along a row (or down a column), at least `least` long."""
        found, begin = [], None
        for i in range(WIDTH if across else HEIGHT):
            inside = self.at(i, line) in colours if across else self.at(line, i) in colours
            if inside and begin is None:
                begin = i
            if not inside and begin is not None:
                if i - begin >= least:
                    found.append((begin, i))
                begin = None
        return found


def keys(env, *names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], env=env, check=True)
    time.sleep(0.4)


def board_of(shot):
    """The board's first row of cells (its top line) and its runs, or None."""
    for y in range(HEIGHT):
        row = shot.runs(CELLS, y)
        if len(row) >= 2:  # cells in view, beside or behind whatever covers the rest
            return y, row
    return None


def run(env, empty):
    # The first window takes the keys once it is on the screen.
    wait_until("the game's first window", lambda: Shot(env).raw != empty)
    time.sleep(1.0)
    subprocess.run(["xdotool", "type", "--delay", "60", "Quin"], env=env, check=True)
    keys(env, "Return")
    time.sleep(1.0)
    # A new player is offered the lessons first: not now.
    keys(env, "Escape")
    time.sleep(1.0)
    # The options window opens in its Puzzle list: on to the logic grid's choice, Yes, deal.
    keys(env, "Tab", "Tab", "Tab", "Down", "Return")
    wait_until("the logic grid", lambda: board_of(Shot(env)) is not None)
    time.sleep(0.8)
    keys(env, "Return")  # the introduction's OK
    time.sleep(0.5)
    keys(env, "y")
    # The cursor's frame steps off the first row and column.
    keys(env, "Down", "Right")
    shot = Shot(env)
    board = board_of(shot)
    if not check(board is not None, "the board is in view"):
        return
    top, row = board
    # A row of pixels just under the cells' top edge: each cell a stretch of its colour.
    row = shot.runs(CELLS, top + 1)
    column = shot.runs(CELLS, row[0][0] + 1, across=False)
    column = [c for c in column if c[0] >= top]
    check(len(row) == SIDE, f"every cell of the board's first row in view ({len(row)} seen)")
    check(len(column) == SIDE,
          f"every cell of the board's first column in view ({len(column)} seen)")
    first = row[0]
    check(any(shot.at(x, top + 2) in YES for x in range(*first)),
          "Y marked the first cell: the keys went to the grid")

    # The clues: a white list beside the board, level with its top, tall as the board.
    right = row[-1][1]
    bottom = column[-1][1] if column else top
    middle = (top + bottom) // 2
    beside = [r for r in shot.runs({WHITE}, middle, least=100) if r[0] > right]
    if not check(bool(beside), "a list of clues stands beside the board"):
        return
    left, end = beside[0]
    inside = left + 2
    down = [r for r in shot.runs({WHITE}, inside, across=False, least=50) if r[0] <= middle < r[1]]
    if not check(bool(down), "the clues' list is whole down its edge"):
        return
    list_top, list_bottom = down[0]
    check(list_top <= top + 40 and list_bottom >= bottom - 40,
          f"the clues' list is as tall as the board ({list_top}-{list_bottom} beside "
          f"{top}-{bottom})")
    # Text in the list: where its first and last lines are.
    lines = [y for y in range(list_top, list_bottom)
             if any(shot.at(x, y) != WHITE for x in range(left + 4, end - 24, 2))]
    check(bool(lines) and lines[0] < list_top + 40, "the first clue is at the list's top")
    check(bool(lines) and lines[-1] < list_bottom - 40,
          "every clue is in view, the list's end left blank")


def qt_platform_folders():
    import glob
    return [d for d in glob.glob("/usr/lib/*/qt6/plugins/platforms") if os.path.isdir(d)]


def main():
    for tool in ("Xvfb", "xdotool", "import", "convert", "weston"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            return MISSING
    if not any(f.startswith("libqwayland") for d in qt_platform_folders() for f in os.listdir(d)):
        print("skipped: Qt's Wayland platform (qt6-wayland) is not installed")
        return MISSING
    if not os.path.exists(game):
        sys.exit(f"no game at {game}")
    env = {k: v for k, v in os.environ.items()
           if k not in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM")}
    private = tempfile.mkdtemp(prefix="quillmere-wayland-")
    os.chmod(private, 0o700)
    try:
        env["DISPLAY"] = start_display(env, f"{WIDTH}x{HEIGHT}")
        socket = f"quillmere-{os.getpid()}"
        runtime = os.path.join(private, "runtime")
        os.mkdir(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime
        start(["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={WIDTH}",
               f"--height={HEIGHT}", f"--socket={socket}", "--idle-time=0"], env,
              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("weston's socket", lambda: os.path.exists(os.path.join(runtime, socket)))
        time.sleep(1.0)
        subprocess.run(["xdotool", "mousemove", str(WIDTH - 1), str(HEIGHT - 1)], env=env,
                       check=True)
        time.sleep(0.5)
        data = os.path.join(private, "data")
        game_env = dict(env, WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM="wayland",
                        HOME=private, XDG_CONFIG_HOME=os.path.join(private, "config"))
        empty = Shot(env).raw
        start([game, "--data-dir", data], game_env, stdout=subprocess.DEVNULL,
              stderr=subprocess.DEVNULL)
        run(env, empty)
    finally:
        end_all()
        shutil.rmtree(private, ignore_errors=True)
    if failures:
        print(f"{len(failures)} check(s) failed:", *failures, sep="\n  ")
        return 1
    print("on a Wayland desktop the board and every clue are in view and the keys go to the grid")
    return 0


if __name__ == "__main__":
    sys.exit(main())

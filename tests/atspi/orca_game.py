#!/usr/bin/env python3
"""A blind player wins a game on the logic grid with the Orca screen reader, by keys alone.

Starts a private X display, a window manager (mutter), a session bus with the accessibility
bus, Orca with its speech written to a debug file (no sound card is needed), and the game on
a copy of the reference data files. Then, by keys only: signs in as the guest, tries the
Level list, picks the library puzzle "Garden Party" in the Puzzle list and the logic grid,
hears the introduction, marks a cell No and back, Tabs from the grid to the move number, the
clock and the answers and back, goes to the clues and reads the next one, and marks the
puzzle's answers Yes until the game congratulates. Orca is ended before its file is read (it writes it late), and then the lines
it spoke are checked. Everything it started is ended on the way out.

    python3 tests/atspi/orca_game.py [BUILD_DIR] [--verbose] [--display=N]

--verbose prints every line Orca spoke, --log=FILE keeps Orca's debug file, and --display=N
uses display :N instead of a free one. --level=N plays a standard puzzle of the built-in data
at that level instead, by following Explain Next Step (slower; the checks are not made).
Without Orca, mutter, Xvfb, xdotool, at-spi2-core or python3-pyatspi it says so and exits
with 77 (skipped).
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grid_cells as gc  # noqa: E402

# The puzzle's answers by position, as the reference library holds them.
ANSWERS = [("ANN", "STRAW", "TEA"), ("BEN", "FELT", "LEMONADE"), ("CORA", "CAP", "COFFEE"),
           ("DAN", "BERET", "WATER")]
PAUSE = 0.3
LOG = None  # Orca's debug file, written line by line

# Orca refuses to start beside another Orca of the same user, even one on another display
# and another bus; this one is alone on its own, so the check is left out. Its debug file is
# written line by line, so that the keys can wait for Orca to have caught up.
LAUNCH_ORCA = """
import builtins, sys
space = {"__name__": "orca_launched", "__file__": "/usr/bin/orca"}
exec(compile(open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"), space)
space["otherOrcas"] = lambda: []
space["open"] = lambda name, mode="r": builtins.open(name, mode, 1)
sys.exit(space["main"]())
"""


def caught_up(quiet=0.3, limit=6):
    """Waits until Orca has written nothing for `quiet` seconds: it drops a focus change
    that a newer one overtakes while it lags behind, so each key waits for the one before."""
    deadline, last, since = time.time() + limit, -1, time.time()
    while time.time() < deadline:
        size = os.path.getsize(LOG) if os.path.exists(LOG) else 0
        if size != last:
            last, since = size, time.time()
        elif time.time() - since >= quiet:
            return
        time.sleep(0.1)


def keys(*names, pause=PAUSE, wait=True):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=False)
        time.sleep(pause)
        if wait:
            caught_up()


def spoken(log):
    """The lines Orca spoke, in order, without the keys it echoed."""
    text = open(log, encoding="utf-8", errors="replace").read()
    lines = re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{'", text, re.S)
    return [line.replace("\r", " ").replace("\n", " ").strip() for line in lines
            if not re.fullmatch(r"[a-z_ ]+ ?", line) or line.strip() in ("empty",)]


def play(pyatspi, env):
    app = gc.wait_for("the game on the accessibility bus", lambda: gc.app_of(pyatspi), 30)
    gc.seen["app"] = None  # message boxes are answered by keys here, as Orca hears them
    gc.wait_for("the player window", lambda: gc.find(app, "push button", "OK"), 30)
    time.sleep(2)  # Orca finds the window
    keys("Return")            # the guest
    time.sleep(1)
    keys("Return")            # "Playing as guest"
    time.sleep(1)
    if "level" in gc.options:
        return play_standard(pyatspi, app)
    # The Level list is tried and put back, and the library puzzle chosen in the Puzzle list.
    puzzle = gc.wait_for("the Puzzle list", lambda: gc.find(app, "combo box", "Puzzle"), 20)
    puzzle.queryComponent().grabFocus()
    time.sleep(1)
    keys("Tab", "Down", "Up", "shift+Tab", "Down")
    # Then the logic grid, and the puzzle is dealt.
    grid_choice = gc.wait_for("the logic grid choice",
                              lambda: gc.find(app, "radio button", "No (standard)"), 10)
    grid_choice.queryComponent().grabFocus()
    time.sleep(1)
    keys("Down", "Tab")
    keys("space", pause=2)    # Generate Puzzle
    keys("Return", pause=1)   # the introduction
    grid = gc.wait_for("the logic grid", lambda: gc.find(app, "panel", "Logic grid"), 20)
    cells = [grid.getChildAtIndex(i) for i in range(grid.childCount)]
    # The position blocks' rows, in the order the cursor meets them going down.
    rows, places = [], {}
    for cell in cells:
        row, column = cell.name.split(", ")
        if column.split()[-1].isdigit() and row not in rows:
            rows.append(row)
        places[cell.name] = cell
    keys("n", "n", "n")  # pale No, deep No, empty again
    keys("Tab", "Tab", "Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    # The clues, one by one: F6 goes to them and back; Shift+Tab from the grid reaches them.
    keys("F6", "Down", "F6", "shift+Tab", "Tab")
    at_row, at_column = 0, 0
    for position, values in enumerate(ANSWERS):
        for value in values:
            row = next(r for r in rows if r.split(" ", 1)[-1] == value)
            target = rows.index(row)
            for _ in range(abs(target - at_row)):
                keys("Down" if target > at_row else "Up", pause=0.2, wait=False)
            for _ in range(abs(position - at_column)):
                keys("Right" if position > at_column else "Left", pause=0.2, wait=False)
            at_row, at_column = target, position
            keys("y")
    time.sleep(2)


def alert_text(alert):
    return " ".join(n.name for n in gc.descendants(alert) if n.getRoleName() == "label").strip()


def play_standard(pyatspi, app):
    """A standard puzzle of the built-in data at --level, won by keys as a player who hears
    the screen does it: Ctrl+E explains the next step and puts the cursor on its cell, and
    the sentence says whether to mark it Yes or No."""
    level = gc.wait_for("the Level list", lambda: gc.find(app, "combo box", "Level"), 20)
    level.queryComponent().grabFocus()
    time.sleep(1)
    keys(*["Down"] * (int(gc.options["level"]) - 1))
    for choice in ("None", "No (standard)"):
        gc.find(app, "radio button", choice).queryComponent().grabFocus()
        time.sleep(1)
        keys("Down")
    keys("Tab", "space", pause=3)
    keys("Return", pause=2)  # the introduction
    for step in range(200):
        keys("ctrl+e", pause=1)
        alert = gc.wait_for("an explanation", lambda: gc.find(app, "alert"), 10)
        if gc.find(alert, "push button", "Yes"):
            keys("y", pause=1)  # yes, take the hint's time
            alert = gc.wait_for("an explanation", lambda: gc.find(app, "alert"), 10)
        sentence = alert_text(alert)
        keys("Return")
        if sentence.startswith("Your "):
            keys("n")
        elif sentence.startswith("No single step"):
            keys("y")
        else:
            keys("n" if " not " in f" {sentence.rsplit('So ', 1)[-1]} " else "y")
        time.sleep(0.5)
        won = gc.find(app, "alert")
        if won is not None and "solved the puzzle" in alert_text(won):
            time.sleep(3)  # heard before Orca ends
            return
    gc.check(False, "the puzzle was solved")


def run_checks(lines):
    said = "\n".join(lines)

    def heard(what, pattern):
        gc.check(re.search(pattern, said, re.M) is not None, f"{what} ({pattern!r})")

    # A list is read with its label and value, and says each new value.
    heard("the Level list with its value", r"^Level: combo box\.\n1\.$")
    heard("each new level as the arrows change it", r"^2\.\n1\.$")
    heard("the puzzle chosen in the Puzzle list", r"^Garden Party\.$")
    # Each mark as it is made, with what followed.
    heard("a No made by key", r"^Pale No, marked once\.$")
    heard("the same cell's second No", r"^Deep No, marked twice\.$")
    heard("a Yes with the Nos and the answer it brought",
          r"^Pale Yes, marked once\. \d+ Nos followed\. ANN written in \w+, position 1\.$")
    heard("a cell reached by the arrows", r"^\w+ BEN, POSITION 1\.\n(empty|pale No, followed from a Yes)\.$")
    # Tab from the grid and back.
    heard("Tab reaches the move number", r"^Move number read only text\.$")
    heard("and the clock", r"^Time read only text\.$")
    heard("and the answers", r"^\w+, position 1 read only text\.$")
    heard("Shift+Tab comes back to the grid", r"^Logic grid panel\.$")
    # The clues panel, one clue at a time with its number.
    heard("F6 goes to the clues", r"^Clues\.$")
    heard("a clue read alone, with its number", r"^2\. \w[^\n]*\.$")
    # The introduction gives the keys too.
    heard("the keys in the introduction", r"By keys: the arrow keys move the cursor")
    heard("the end of the game", r"solved the puzzle")


def main():
    for tool in ("orca", "mutter", "Xvfb", "xdotool", "dbus-daemon"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            return gc.MISSING
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("skipped: at-spi2-core is not installed")
        return gc.MISSING
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        print("skipped: python3-pyatspi is not installed")
        return gc.MISSING
    env = dict(os.environ)
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    if "display" in gc.options:
        env["DISPLAY"] = ":" + gc.options["display"]
        gc.start(["Xvfb", env["DISPLAY"], "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                 env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
    else:
        env["DISPLAY"] = gc.start_display(env)
    os.environ["DISPLAY"] = env["DISPLAY"]
    env["DBUS_SESSION_BUS_ADDRESS"] = gc.start_session_bus(env)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
    work = tempfile.mkdtemp(prefix="quillmere-orca-")
    global LOG
    log = LOG = os.path.join(work, "orca.log")
    try:
        gc.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env,
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        gc.start(["mutter", "--x11", "--replace", "--sm-disable"], env,
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(2)
        data = os.path.join(work, "data")
        os.makedirs(data)
        fixtures = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")
        for name in ("Puzzles.dat", "Clues.dat", "Logic.dat"):  # the library; a new guest
            shutil.copy(os.path.join(fixtures, name), data)
        orca = gc.start([sys.executable, "-c", LAUNCH_ORCA, "-u", os.path.join(work, "prefs"),
                         "--debug-file=" + log, "-d", "speech,braille"], env,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(4)
        game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                        QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=work)
        gc.start([os.path.abspath(os.path.join(gc.build, "src/ui/quillmere")), "--data-dir", data],
                 game_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        import pyatspi
        try:
            play(pyatspi, env)
        except SystemExit as stopped:  # what was heard up to there tells why
            gc.failures.append(str(stopped))
        # Orca writes its file as it ends.
        os.killpg(orca.pid, signal.SIGTERM)
        try:
            orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        if "log" in gc.options and os.path.exists(log):
            shutil.copy(log, gc.options["log"])
        lines = spoken(log) if os.path.exists(log) else []
        if gc.verbose:
            print(*lines, sep="\n")
        if "level" not in gc.options:
            run_checks(lines)
    finally:
        gc.end_all()
        shutil.rmtree(work, ignore_errors=True)
    if gc.failures:
        print(f"{len(gc.failures)} check(s) failed:", *gc.failures, sep="\n  ")
        return 1
    print("a game was won by keys with Orca, and every step was heard")
    return 0


if __name__ == "__main__":
    sys.exit(main())

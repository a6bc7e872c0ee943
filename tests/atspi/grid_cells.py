#!/usr/bin/env python3
"""The logic grid as a screen reader sees it, through AT-SPI on a running game.

Starts a private X display (Xvfb), a private session bus with the accessibility bus on it,
and the game with Qt's bridge switched on; then, through AT-SPI alone, signs in as the
guest, finds the options window's lists by their labels, starts a puzzle on the logic grid
with the built-in data, lists the grid's cells, clicks one with the mouse and marks another
through its "No" action, and reads back their names and marks, and the events the game sent.
Everything it started is ended on the way out. Exit status 0 when every check held; with
--verbose it prints what it saw.

    python3 tests/atspi/grid_cells.py [BUILD_DIR] [--verbose] [--scale=1.5] [--shot=FILE.png]

(BUILD_DIR defaults to build-test.) --level=N deals a puzzle of level N, --scale runs the game
at that scale factor (--screen=2560x1440 on a screen of that size), --contrast in high contrast, --fixtures plays from a copy of the
reference data files (tests/fixtures), and --shot saves a picture of the screen once the grid has been clicked.

Needs Xvfb, dbus-daemon, at-spi2-core and python3-pyatspi (Debian's python, /usr/bin/python3);
without them it says so and exits with 77, which the test command counts as skipped.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import outside  # noqa: E402
from outside import check, end_all, failures, say, start, verbose  # noqa: E402

args = [a for a in sys.argv[1:] if not a.startswith("--")]
options = dict(a[2:].split("=", 1) for a in sys.argv[1:] if a.startswith("--") and "=" in a)
build = args[0] if args else "build-test"
game = os.path.abspath(os.path.join(build, "src/ui/quillmere"))


def start_display(env):
    # The scripts that play through this one ask for their display here, at the size asked.
    return outside.start_display(env, options.get("screen", "1366x768"))


def start_session_bus(env):
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    address = bus.stdout.readline().decode().strip()
    if not address:
        sys.exit("dbus-daemon did not start")
    return address


seen = {}  # what to list when something is not found


def wait_for(what, find, timeout=60):
    deadline = time.time() + timeout
    while time.time() < deadline:
        dismiss_messages()
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    if "shot" in options:
        subprocess.run(["import", "-window", "root", "-display", os.environ["DISPLAY"],
                        options["shot"]], check=False)
    if verbose and "app" in seen:
        for node in descendants(seen["app"]):
            try:
                print("  ", node.getRoleName(), repr(node.name), flush=True)
            except Exception:
                pass
    sys.exit(f"not found within {timeout} s: {what}")


MISSING = 77  # the exit status that tells the test command the tools are not installed


def main(checks=None, done="the logic grid's cells are read and marked through AT-SPI"):
    for tool in ("Xvfb", "dbus-daemon"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            return MISSING
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("skipped: at-spi2-core is not installed")
        return MISSING
    try:
        import gi  # noqa: F401  (pyatspi's own import needs the display set first)
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        print("skipped: python3-pyatspi is not installed")
        return MISSING
    env = dict(os.environ)
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env["DISPLAY"] = start_display(env)
    env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(env)
    launcher = "/usr/libexec/at-spi-bus-launcher"
    start([launcher, "--launch-immediately"], env, stdout=subprocess.DEVNULL,
          stderr=subprocess.DEVNULL)
    # pyatspi finds the accessibility bus through the session bus it is given here.
    os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
    import pyatspi

    data = tempfile.mkdtemp(prefix="quillmere-atspi-")
    if "--fixtures" in sys.argv:  # the reference players, hall of fame and library
        fixtures = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures")
        for name in ("PLAYER.TXT", "HOF.TXT", "Puzzles.dat", "Clues.dat", "Logic.dat"):
            shutil.copy(os.path.join(fixtures, name), data)
    try:
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb",
                    "QT_ACCESSIBILITY": "1", "XDG_CONFIG_HOME": data})
        if "--contrast" in sys.argv:  # as if the player had chosen High contrast
            os.makedirs(os.path.join(data, "quillmere"))
            with open(os.path.join(data, "quillmere", "quillmere.conf"), "w") as f:
                f.write("[display]\nhighContrast=true\n")
        if "scale" in options:
            env["QT_SCALE_FACTOR"] = options["scale"]
        start([game, "--data-dir", data], env, stdout=subprocess.DEVNULL,
              stderr=subprocess.DEVNULL)
        (checks or run)(pyatspi)
    finally:
        end_all()
        shutil.rmtree(data, ignore_errors=True)
    if failures:
        print(f"{len(failures)} check(s) failed:", *failures, sep="\n  ")
        return 1
    print(done)
    return 0


def descendants(node, depth=0, cells=False):
    """Every object under `node`; the logic grid's cells only when `cells` is asked for (they
    are otherwise asked for one by one)."""
    if node is None or depth > 40:
        return
    yield node
    try:
        count = node.childCount
        if not cells and node.getRoleName() == "panel" and node.name == "Logic grid":
            return
    except Exception:  # gone while it was read
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from descendants(child, depth + 1, cells)


def pyatspi_module():
    return __import__("pyatspi")


def find(root, role, name=None):
    for node in descendants(root):
        try:
            if node.getRoleName() == role and (name is None or node.name == name):
                if node.getState().contains(__import__("pyatspi").STATE_SHOWING):
                    return node
        except Exception:
            continue
    return None


def app_of(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "quillmere":
            return app
    return None


def dismiss_messages():
    """Answers the game's message boxes ("Playing as guest", the introduction) with OK."""
    app = seen.get("app")
    if app is None:
        return
    alert = find(app, "alert")
    if alert is not None:
        ok = find(alert, "push button", "OK")
        if ok is not None:
            say("message:", [n.name for n in descendants(alert) if n.getRoleName() == "label"])
            press(ok)
            time.sleep(0.3)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            return action.doAction(i)
    return action.doAction(0)


def labels_of(pyatspi, node):
    return [relation.getTarget(i).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def mark(cell):
    return cell.description


def choose_level(pyatspi, app, level):
    """Picks the level in the options window's Level list (read by its value, "1" to "10")."""
    levels = [str(n) for n in range(1, 11)]
    combo = wait_for("the Level list", lambda: next(
        (n for n in descendants(app) if n.getRoleName() == "combo box" and (n.name in levels or n.name.startswith("Level"))),
        None))
    # The list offers no selection to AT-SPI: the mouse opens it and clicks the level.
    def click(node):
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(e.x + e.width // 2, e.y + e.height // 2, "b1c")
    click(combo)
    time.sleep(1)  # the list opens
    subprocess.run(["xdotool", "type", "--delay", "100", str(level)], check=False)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    wait_for(f"level {level} chosen", lambda: True if combo.name in (str(level), f"Level {level}")
             or combo.name.endswith(f" {level}") else None, 10)


def start_game_on_logic_grid(pyatspi):
    """Signs in as the guest and starts a puzzle of the built-in data on the logic grid (level
    1, or --level); the game and its grid."""
    app = wait_for("the game on the accessibility bus", lambda: app_of(pyatspi))
    seen["app"] = app
    ok = wait_for("the player window's OK button", lambda: find(app, "push button", "OK"))
    press(ok)
    system = wait_for("the System quick-start choice", lambda: find(app, "radio button", "System"))
    # Qt names a list that cannot be typed in by its value on this platform and gives its
    # label through the labelled-by relation, which a screen reader reads with it.
    for label in ("Puzzle:", "Level:"):
        lists = [n for n in descendants(app) if n.getRoleName() == "combo box" and
                 label in labels_of(pyatspi, n)]
        check(len(lists) == 1, f"the list labelled by {label!r} reads {[n.name for n in lists]}")
    if "level" in options:
        choose_level(pyatspi, app, int(options["level"]))
    # A press is a click a moment later, as Qt animates it: each waits for the one before.
    for choice in (system, find(app, "radio button", "Yes (advanced)")):
        press(choice)
        wait_for(f"the choice {choice.name!r}", lambda: True if choice.getState().contains(
            pyatspi.STATE_CHECKED) else None, 10)
    press(find(app, "push button", "Generate Puzzle"))

    grid = wait_for("the logic grid", lambda: find(app, "panel", "Logic grid"))
    # The introduction comes up as a modal box just after the grid: answered, or it would
    # take the mouse's click.
    settle = time.time() + 4
    while time.time() < settle:
        dismiss_messages()
        time.sleep(0.3)
    return app, grid


def run(pyatspi):
    app, grid = start_game_on_logic_grid(pyatspi)
    board = next((n for n in descendants(app) if n.name == "Logic grid board"), None)
    check(board is not None and board.getState().contains(pyatspi.STATE_FOCUSABLE),
          "the focusable board around the grid is named 'Logic grid board'"
          f" ({board.getRoleName() if board else 'not found'})")
    count = grid.childCount
    check(count == 375, f"the logic grid lists {count} cells")
    cells = [grid.getChildAtIndex(i) for i in range(count)]
    names = [c.name for c in cells]
    say("first cells:", names[:6])
    check(all(n.count(", ") == 1 and all(" " in half for half in n.split(", ")) for n in names),
          "every cell is named 'ROW CATEGORY value, COLUMN CATEGORY value'")
    check(len(set(names)) == len(names), f"the {len(set(names))} names are all different")
    check(all(c.getRoleName() == "table cell" for c in cells), "every cell has the role table cell")
    check(all(mark(c) == "empty" for c in cells), "every cell reads 'empty' before a click")

    target = cells[7]  # block NAMES x POSITION, second row, third position
    actions = target.queryAction()
    action_names = [actions.getName(i) for i in range(actions.nActions)]
    check("No" in action_names and len(action_names) == 2,
          f"a cell offers the actions {action_names}")

    heard = []
    listener = lambda event: heard.append((event.type, event.source.name if event.source else ""))
    pyatspi.Registry.registerEventListener(
        listener, "object:property-change:accessible-description", "object:state-changed:checked")
    time.sleep(1)  # the game learns of the new listener through the registry

    extents = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    say(f"clicking {target.name!r} at {extents.x + extents.width // 2},"
        f"{extents.y + extents.height // 2} ({extents.width}x{extents.height})")
    # Qt reports places in its scaled pixels; the mouse moves in the screen's own.
    scale = float(options.get("scale", 1))
    # A click sent while the window is still settling after the introduction can be lost:
    # one more, a few seconds later, if the first changed nothing.
    for attempt in range(2):
        pyatspi.Registry.generateMouseEvent(int((extents.x + extents.width / 2) * scale),
                                            int((extents.y + extents.height / 2) * scale), "b1c")
        deadline = time.time() + 5
        while mark(target) == "empty" and time.time() < deadline:
            time.sleep(0.2)
        if mark(target) != "empty":
            break
    wait_for("the clicked cell's mark", lambda: True if mark(target) != "empty" else None, 1)
    check(mark(target).startswith("pale Yes"), f"after a left click {target.name!r} reads {mark(target)!r}")
    check(target.getState().contains(pyatspi.STATE_CHECKED), "and is checked")
    row_mate = cells[5]
    check(mark(row_mate).startswith("pale No"),
          f"its row mate {row_mate.name!r} reads {mark(row_mate)!r}")

    other = cells[30]
    other_actions = other.queryAction()
    for i in range(other_actions.nActions):
        if other_actions.getName(i) == "No":
            other_actions.doAction(i)
    wait_for("the No action's mark", lambda: True if mark(other) != "empty" else None, 10)
    check(mark(other).startswith("pale No"), f"after its No action {other.name!r} reads {mark(other)!r}")

    # The events arrive through the main loop of the accessibility library.
    from gi.repository import GLib
    deadline = time.time() + 5
    while time.time() < deadline and not any(name == other.name for _, name in heard):
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.1)
    say("events:", heard[:8], f"... {len(heard)} in all")
    check(("object:property-change:accessible-description", target.name) in heard,
          "the click was announced as a change of the cell's mark")
    check(("object:state-changed:checked", target.name) in heard,
          "and as a change of its checked state")
    pyatspi.Registry.deregisterEventListener(
        listener, "object:property-change:accessible-description", "object:state-changed:checked")
    if "shot" in options:
        time.sleep(1)
        subprocess.run(["import", "-window", "root", "-display", os.environ["DISPLAY"],
                        options["shot"]], check=False)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Every control of every window has a name, as a screen reader reads it through AT-SPI.

Runs the game as tests/atspi/grid_cells.py does (its own Xvfb, session bus and accessibility
bus) and opens its windows the way a player does, through their menus and buttons: the
player and options windows, the hall of fame, the statistics, About, the help viewer, the
puzzle editor with its clue, introduction, clue logic and validation windows, Install
Puzzles, the data entry window, the logic grid with its clues, the answer grid, Save and
Restore. In each window it reads every object a player can act on (buttons, boxes, lists,
menus and their entries, cells) and lists those whose name is empty; in the clue and
introduction windows it also presses Tab from the text box and checks that every button is
reached. Exit status 0 when nothing is missing; --verbose prints each window with how many
objects it read.

    python3 tests/atspi/names.py [BUILD_DIR] --fixtures [--verbose] [--scale=1.5]

(--fixtures: it plays from a copy of the reference data files, whose library it opens in the
editor.)
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grid_cells as gc  # noqa: E402

ACTIONABLE = {"push button", "toggle button", "check box", "radio button", "combo box", "text",
              "entry", "password text", "spin button", "slider", "list", "list box", "table",
              "tree", "tree table", "page tab", "menu item", "check menu item",
              "radio menu item", "link", "table cell", "tree item", "scroll bar"}
read = {}  # window title -> (objects read, the unnamed)


def windows(pyatspi, app):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        try:
            if w is not None and w.getState().contains(pyatspi.STATE_SHOWING):
                yield w
        except Exception:
            continue


def path_of(node):
    parts = []
    while node is not None and len(parts) < 6:
        try:
            parts.append(f"{node.getRoleName()} {node.name!r}")
            node = node.parent
        except Exception:
            break
    return " < ".join(parts)


def read_windows(pyatspi, app):
    for w in windows(pyatspi, app):
        title = w.name or "(untitled window)"
        objects, unnamed = 0, []
        for node in walk(w):
            try:
                role = node.getRoleName()
                # What is not on the screen is not met (a hidden row, a closed list's parts).
                if role not in ACTIONABLE or not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                objects += 1
                if not node.name.strip():
                    unnamed.append(path_of(node))
            except Exception:
                continue
        before = read.get(title)
        if before is None or before[0] < objects:
            read[title] = (objects, unnamed)


def walk(node):
    """Every object under `node`, the logic grid's cells included."""
    return gc.descendants(node, cells=True)


def menu_entry(app, *names, window=None):
    """Chooses a menu entry by its path of names (in the window of that title, or the first
    window showing one), without waiting for what it opens."""
    for w in windows(gc.pyatspi_module(), app):
        if window is not None and w.name != window:
            continue
        node = w
        for name in names:
            node = next((n for n in gc.descendants(node) if safe_role(n) in ("menu item", "menu")
                         and n.name.strip() == name), None)
            if node is None:
                break
        if node is not None:
            trigger(node)
            return True
    gc.say("  no menu entry", names, "in", window)
    return False


def safe_role(node):
    try:
        return node.getRoleName()
    except Exception:  # a window closed while it was read
        return ""


def trigger(node):
    try:
        gc.press(node)
    except Exception:  # a window that waits for its answer holds the reply back
        pass
    time.sleep(1.5)


def button(app, name):
    node = gc.find(app, "push button", name)
    if node is None:
        gc.say("no button", name)
        return False
    trigger(node)
    return True


def close_boxes(pyatspi, app, answers=("No", "Cancel", "OK", "Close")):
    """Reads and answers any message box (by default No, Cancel or OK), as it is one of the
    windows."""
    for _ in range(5):
        alert = gc.find(app, "alert") or gc.find(app, "dialog")
        if alert is None:
            return
        read_windows(pyatspi, app)
        for name in answers:
            b = gc.find(alert, "push button", name)
            if b is not None:
                gc.say("  answered", repr(alert_text(alert))[:80], "with", name)
                trigger(b)
                break
        else:
            return


def alert_text(alert):
    return " ".join(n.name for n in gc.descendants(alert) if n.getRoleName() == "label")


def visit(pyatspi, app, what, action, answers=("No", "Cancel", "OK", "Close")):
    gc.say("visiting:", what)
    action()
    read_windows(pyatspi, app)
    close_boxes(pyatspi, app, answers)


def hide_window(pyatspi, app, title):
    """Closes a window by its own button, as a player would."""
    for w in windows(pyatspi, app):
        if w.name == title:
            for name in ("Cancel", "Close", "CLOSE", "Exit", "OK"):
                b = gc.find(w, "push button", name)
                if b is not None:
                    trigger(b)
                    close_boxes(pyatspi, app)
                    return


def focused(pyatspi, window):
    for node in walk(window):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            continue
    return None


def tab_round(pyatspi, app, title):
    """Presses Tab through the window from its text box, as the keyboard's player does, and
    checks that focus reaches each of its buttons and comes back round."""
    window = next((w for w in windows(pyatspi, app) if w.name == title), None)
    if not gc.check(window is not None, f"the window {title!r} is open"):
        return
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=False)
    text = next((n for n in walk(window) if safe_role(n) == "text"), None)
    if text is not None:
        text.queryComponent().grabFocus()
    buttons = {n.name for n in walk(window) if safe_role(n) == "push button" and
               n.getState().contains(pyatspi.STATE_SHOWING) and
               n.getState().contains(pyatspi.STATE_ENABLED)}
    reached = []
    for _ in range(len(buttons) + 4):
        subprocess.run(["xdotool", "key", "Tab"], check=False)
        time.sleep(0.4)
        node = focused(pyatspi, window)
        reached.append(f"{safe_role(node)} {node.name!r}" if node is not None else "nothing")
    gc.say(f"  Tab in {title!r}:", ", ".join(reached))
    missed = [b for b in buttons if not any(r == f"push button {b!r}" for r in reached)]
    gc.check(not missed, f"Tab from the text box of {title!r} reaches every button"
                         f" (missed {missed})")


def radio(app, name):
    node = gc.find(app, "radio button", name)
    if node is not None:
        trigger(node)


def check_names(pyatspi):
    gc.Accessibility = None
    pyatspi.setTimeout(3000, 15000)
    app = gc.wait_for("the game on the accessibility bus", lambda: gc.app_of(pyatspi))
    gc.seen["app"] = app
    gc.wait_for("the player window", lambda: gc.find(app, "push button", "OK"))
    read_windows(pyatspi, app)
    visit(pyatspi, app, "Select Options", lambda: button(app, "Select Options"))
    button(app, "OK")
    button(app, "OK")  # the player window: play as the guest
    close_boxes(pyatspi, app)
    read_windows(pyatspi, app)
    for path in (("Scores", "Hall of Fame"), ("Scores", "Statistics"),
                 ("Help", "About Quillmere"), ("Help", "How to Play Quillmere"),
                 ("File", "Install Puzzles"), ("File", "Play a Puzzle Code...")):
        visit(pyatspi, app, " > ".join(path), lambda p=path: menu_entry(app, *p))
    # The editor with the library's first puzzle, and the windows it opens.
    visit(pyatspi, app, "the editor", lambda: menu_entry(app, "File", "Create Puzzles"))
    subprocess.run(["xdotool", "type", "--delay", "40", "Garden Party"], check=False)
    subprocess.run(["xdotool", "key", "Tab"], check=False)
    time.sleep(1.5)
    close_boxes(pyatspi, app)
    editor = "Quillmere - Create Puzzle"
    for b in ("Enter Clues", "Enter Introduction"):
        visit(pyatspi, app, f"the editor's {b}", lambda b=b: button(app, b))
        tab_round(pyatspi, app, f"Quillmere - {b}")
    visit(pyatspi, app, "Enter Logic", lambda: button(app, "Enter Logic"))
    visit(pyatspi, app, "Validate", lambda: button(app, "Validate"), ("OK",))
    time.sleep(8)  # the validation plays out, with its notices
    close_boxes(pyatspi, app, ("OK",))
    read_windows(pyatspi, app)
    visit(pyatspi, app, "Export Puzzle",
          lambda: menu_entry(app, "File", "Export Puzzle", window=editor))
    for w in list(windows(pyatspi, app)):
        if w.name not in (editor, "QUILLMERE - New Puzzle"):
            hide_window(pyatspi, app, w.name)
    visit(pyatspi, app, "leaving the editor", lambda: button(app, "Exit"))
    visit(pyatspi, app, "Restore Game", lambda: menu_entry(app, "File", "Restore Game",
                                                            window="QUILLMERE - New Puzzle"))
    hide_window(pyatspi, app, "Restore Game")
    # A game on the logic grid, its clues, saving it; then the answer grid and printing.
    radio(app, "System")
    radio(app, "Yes (advanced)")
    visit(pyatspi, app, "a game on the logic grid", lambda: button(app, "Generate Puzzle"),
          ("OK",))
    time.sleep(2)
    close_boxes(pyatspi, app, ("OK",))
    read_windows(pyatspi, app)
    grid = "QUILLMERE - LOGIC GRID"
    visit(pyatspi, app, "Save", lambda: menu_entry(app, "File", "Save", window=grid))
    hide_window(pyatspi, app, "Save Game")
    visit(pyatspi, app, "the answer grid", lambda: menu_entry(app, "File", "Replay without the Logic Grid",
                                                  window=grid),
          ("Yes", "OK"))
    time.sleep(2)
    close_boxes(pyatspi, app, ("OK",))
    read_windows(pyatspi, app)
    for sheet in ("Print Clues", "Print Answer Choices", "Print Answer Grid"):
        visit(pyatspi, app, sheet, lambda s=sheet: menu_entry(app, "File", "Print", s,
                                                               window="Quillmere  - Puzzle"))
        time.sleep(2)
        read_windows(pyatspi, app)
        close_boxes(pyatspi, app, ("Cancel", "Close", "OK"))
    # The data entry window: a new game without quick-start data.
    visit(pyatspi, app, "New Game", lambda: menu_entry(app, "File", "New Game", window="Quillmere  - Puzzle"),
          ("Yes", "OK"))
    radio(app, "None")
    visit(pyatspi, app, "the data entry window", lambda: button(app, "Generate Puzzle"))
    gc.check(bool(read), "windows were read")


def report():
    failures = 0
    for title, (objects, unnamed) in sorted(read.items()):
        gc.say(f"{title}: {objects} objects, {len(unnamed)} without a name")
        for u in unnamed:
            gc.say("    ", u)
        failures += len(unnamed)
    gc.check(failures == 0, f"{failures} objects without a name in {len(read)} windows")


def run(pyatspi):
    try:
        check_names(pyatspi)
    finally:
        report()


if __name__ == "__main__":
    sys.exit(gc.main(run, "every control of every window read has a name, through AT-SPI"))

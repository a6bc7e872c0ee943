#!/usr/bin/env python3
"""A new player solves a puzzle by doing what "Explain Next Step" says, seen from outside.

Runs the game as tests/atspi/grid_cells.py does (its own Xvfb, session bus and accessibility
bus), starts a puzzle of the built-in data on the logic grid (level 1, or --level), and then, until the
game says the puzzle is solved: presses the menu entry's key (Ctrl+E), reads the
sentence from the message box, finds the cell the game lit (on the screen: the one cell
drawn in the light's colour), and clicks it as the sentence says: No where the fact says
"not", Yes otherwise; where the clues leave a choice it tries the first possibility, and a
mark the next explanation calls wrong is turned to No. Every sentence is printed with
--verbose. Exit status 0 when the game congratulated the player and no explanation named a
mark of the player's that followed an explanation of a fact.

    python3 tests/atspi/explain_solve.py [BUILD_DIR] [--verbose] [--level=N]

At a level whose clues allow more than one answer (level 9), the guesses may lead to an
answer other than the one the game dealt; the clues allow it, and so must the explanations.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import grid_cells as gc  # noqa: E402

LIGHT = (255, 224, 64)  # the fill of the lit cell


def screen_pixels():
    """The screen as (width, height, bytes of RGB)."""
    with tempfile.NamedTemporaryFile(suffix=".ppm") as f:
        subprocess.run(["import", "-window", "root", "-display", os.environ["DISPLAY"],
                        "-depth", "8", f.name], check=True)
        data = open(f.name, "rb").read()
    # P6 <width> <height> <max> then the pixels
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    return int(fields[1]), int(fields[2]), data[at + 1:]


def lit_cell(pyatspi, cells):
    width, _, pixels = screen_pixels()
    for cell in cells:
        e = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = e.x + e.width // 4, e.y + e.height // 4  # inside the frame, off the letter
        i = 3 * (y * width + x)
        if all(abs(pixels[i + k] - LIGHT[k]) < 24 for k in range(3)):
            return cell
    return None


def alert_text(alert):
    return " ".join(n.name for n in gc.descendants(alert) if n.getRoleName() == "label").strip()


def answer_alerts(pyatspi, app, timeout=10):
    """Answers the boxes that come up (Yes to the hint question); the texts of the OK boxes."""
    texts = []
    deadline = time.time() + timeout
    while time.time() < deadline:
        alert = gc.find(app, "alert")
        if alert is None:
            if texts:
                return texts
            time.sleep(0.1)
            continue
        yes = gc.find(alert, "push button", "Yes")
        button = yes or gc.find(alert, "push button", "OK")
        if button is None:
            time.sleep(0.1)
            continue
        if yes is None:
            texts.append(alert_text(alert))
        gc.press(button)
        time.sleep(0.4)
    return texts


def click(pyatspi, cell, yes):
    """A left click marks Yes, a right click No, as a player's mouse does. (The cell's own
    actions wait for their reply, and the box that a last mark brings up would hold it.)"""
    e = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(e.x + e.width // 2, e.y + e.height // 2,
                                        "b1c" if yes else "b3c")


def choose_explain_next_step():
    """Ctrl+E, the menu entry's key, to the logic grid window."""
    env = dict(os.environ)
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "LOGIC GRID"],
                            env=env, capture_output=True, text=True).stdout.split()
    if window:
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, check=False)
    subprocess.run(["xdotool", "key", "ctrl+e"], env=env, check=False)


def solve(pyatspi):
    app, grid = gc.start_game_on_logic_grid(pyatspi)
    cells = [grid.getChildAtIndex(i) for i in range(grid.childCount)]
    guessed, guesses = False, 0
    for step in range(300):
        choose_explain_next_step()
        texts = answer_alerts(pyatspi, app)
        if not gc.check(bool(texts), f"step {step + 1}: an explanation was shown"):
            return
        sentence = texts[-1]
        gc.say(f"{step + 1:3}: {sentence}")
        cell = lit_cell(pyatspi, cells)
        if not gc.check(cell is not None, "the cell it speaks of is lit"):
            return
        if sentence.startswith("Your "):
            gc.check(guessed, f"a wrong mark is named only after a guess: {sentence}")
            click(pyatspi, cell, False)
            guessed = False
        elif sentence.startswith("No single step"):
            click(pyatspi, cell, True)
            guessed, guesses = True, guesses + 1
        else:
            fact = sentence.rsplit("So ", 1)[-1]
            click(pyatspi, cell, " not " not in f" {fact} ")
        time.sleep(0.3)
        won = [t for t in answer_alerts(pyatspi, app, 2) if "You solved the puzzle" in t]
        if won:
            gc.say("the game said:", won[0])
            gc.check(True, f"solved after {step + 1} explanations, {guesses} of them guesses")
            return
    gc.check(False, "the puzzle was solved")


if __name__ == "__main__":
    sys.exit(gc.main(solve, "a puzzle was solved by following Explain Next Step, seen through AT-SPI"))

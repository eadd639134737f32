"""Plays paths of pointer, keys, menus and accessibility actions over settings and checks after
each step that a circle shows its active look exactly while its popup is the window manager's
active window (_NET_ACTIVE_WINDOW).

activelook.py <settings pid> <geometry dump file> <artifacts folder>

The program runs with BXO_GEOMETRY_DUMP naming the dump file, on the accessibility bus, in
English. The look is read from the screen: the active look draws the middle line of the ring
white, which neither the lit nor the normal look comes near on any background.
"""
import os
import signal
import subprocess
import sys
import time

import pyatspi

from atspi import application, find

pid, dump_file, artifacts = int(sys.argv[1]), sys.argv[2], sys.argv[3]

# The circles of the board and the popup each one opens.
CIRCLES = {
    "PowerHighlightSel": "External Power",
    "PowerHighlightJack": "External Power",
    "USBHighlight": "USB Connector",
    "LedHighlight": "LED",
    "InputHighlight0": "Input Header",
    "InputHighlight1": "Input Header",
    "InputHighlight": "Input Header",
    "FilterHighlight": "Filter Jumpers",
}
POPUPS = sorted(set(CIRCLES.values()))
# Ring pixels whose every channel reaches this are white; a ring of the active look has many.
WHITE = 240
ACTIVE_WHITE_PIXELS = 12
# How long the screen may take to show a step's outcome.
SETTLE_SECONDS = 5

failures = []
trace = []


def run(*command, check=True):
    result = subprocess.run(command, capture_output=True, text=True, timeout=30)
    if check and result.returncode != 0:
        raise RuntimeError("%s: %s" % (" ".join(command), result.stderr.strip()))
    return result.stdout


def xdotool(*arguments):
    run("xdotool", *[str(a) for a in arguments])


# --- What the program and the window manager show -------------------------------------------

def take_dump():
    try:
        os.remove(dump_file)
    except FileNotFoundError:
        pass
    os.kill(pid, signal.SIGUSR1)
    for _ in range(100):
        try:
            with open(dump_file, encoding="utf-8") as f:
                lines = f.read().splitlines()
            if lines and lines[-1] == "end":
                return lines
        except FileNotFoundError:
            pass
        time.sleep(0.05)
    raise RuntimeError("the program wrote no geometry")


def geometry():
    windows, controls = {}, {}
    lines = take_dump()
    for line in lines:
        fields = line.split("\t")
        if fields[0] == "window":
            windows[fields[2]] = tuple(int(v) for v in fields[3:7])
    for line in lines:
        fields = line.split("\t")
        if fields[0] == "control" and fields[1] in windows:
            wx, wy = windows[fields[1]][:2]
            x, y, w, h = (int(v) for v in fields[4:8])
            controls[(fields[1], fields[2])] = (wx + x, wy + y, w, h)
    return windows, controls


def active_window():
    result = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    if result.returncode != 0 or not result.stdout.strip():
        return 0, ""
    wid = int(result.stdout.split()[0])
    name = subprocess.run(["xdotool", "getwindowname", str(wid)], capture_output=True,
                          text=True).stdout.strip()
    return wid, name


def program_windows():
    """Outer rectangles of the program's shown windows, by X id."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                            capture_output=True, text=True)
    rects = {}
    for wid in result.stdout.split():
        info = run("xwininfo", "-id", wid, check=False)
        values = {}
        for line in info.splitlines():
            line = line.strip()
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                if line.startswith(key + ":"):
                    values[key] = int(line.split(":")[1])
        if len(values) < 4:
            continue
        extents = run("xprop", "-id", wid, "_NET_FRAME_EXTENTS", check=False)
        left = right = top = bottom = 0
        if "=" in extents:
            left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
        rects[int(wid)] = (values["Absolute upper-left X"] - left,
                           values["Absolute upper-left Y"] - top,
                           values["Width"] + left + right, values["Height"] + top + bottom)
    return rects


def screenshot():
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True,
                          timeout=30).stdout
    # P6 <width> <height> <maxval> then the pixels.
    parts = data.split(maxsplit=4)
    return int(parts[1]), data[len(data) - int(parts[1]) * int(parts[2]) * 3:]


def white_ring_pixels(shot, rect):
    """How many pixels of the ring's middle band inside rect are white."""
    width, pixels = shot
    x0, y0, w, h = rect
    sx, sy = 2.0 / (w - 1), 2.0 / (h - 1)
    count = 0
    for r in range(h):
        y = r * sy - 1
        for c in range(w):
            x = c * sx - 1
            d = x * x + y * y
            # The band where the active look turns white: radius 0.8125 to 0.9375.
            if not 0.66 <= d <= 0.88:
                continue
            i = ((y0 + r) * width + x0 + c) * 3
            if min(pixels[i], pixels[i + 1], pixels[i + 2]) >= WHITE:
                count += 1
    return count


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def mismatches():
    """What disagrees now between the circles' looks and the active window, in words, and what
    the screen shows."""
    wid, name = active_window()
    windows = program_windows()
    _, controls = geometry()
    shot = screenshot()
    # The popup that the window manager holds active names its group.
    active_popup = name if wid in windows and name in POPUPS else None
    # Circles under another window of the program (a popup, a menu) are not seen.
    main_ids = [w for w in windows if window_name(w) == "Setup"]
    covering = [rect for other, rect in windows.items() if other not in main_ids]
    wrong, looks = [], []
    for circle, popup in CIRCLES.items():
        rect = controls.get(("Setup", circle))
        if rect is None:
            continue
        if any(overlaps(rect, other) for other in covering):
            looks.append(circle + " covered")
            continue
        white = white_ring_pixels(shot, rect)
        shows_active = white >= ACTIVE_WHITE_PIXELS
        looks.append("%s %s (%d white)" % (circle, "active" if shows_active else "-", white))
        if shows_active != (popup == active_popup):
            wrong.append("%s shows the %s look" %
                         (circle, "active" if shows_active else "lit or normal"))
    return wrong, "active window %r; %s" % (name, ", ".join(looks))


def window_name(wid):
    return subprocess.run(["xdotool", "getwindowname", str(wid)], capture_output=True,
                          text=True).stdout.strip()


def check(path, step):
    """Waits until the screen agrees with the active window; records the disagreement else."""
    deadline = time.monotonic() + SETTLE_SECONDS
    while True:
        wrong, state = mismatches()
        if not wrong:
            trace.append("%s: %s: %s" % (path, step, state))
            return
        if time.monotonic() > deadline:
            failures.append("%s, after %s: %s\n    %s" % (path, step, "; ".join(wrong), state))
            subprocess.run(["import", "-window", "root",
                            os.path.join(artifacts, "active-look-%d.png" % len(failures))])
            return
        time.sleep(0.2)


# --- What the user does -----------------------------------------------------------------------

APP = application()


def press(node, what):
    if node is None:
        raise RuntimeError("no %s on the accessibility bus" % what)
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def press_entry(entry):
    """The menu entry's action through the accessibility bus, as a screen reader does it."""
    press(find(APP, lambda n: n.getRole() in (pyatspi.ROLE_MENU_ITEM,
                                               pyatspi.ROLE_CHECK_MENU_ITEM)
               and n.name == entry), "menu entry " + entry)


def press_button(window, button):
    """A button of a window through the accessibility bus."""
    top = None
    for i in range(APP.childCount):
        child = APP.getChildAtIndex(i)
        if child is not None and child.name == window:
            top = child
    press(find(top, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == button),
          "button %s of %s" % (button, window))


def keys(*names):
    xdotool("key", "--delay", 100, *names)
    time.sleep(0.3)


def menu_shown():
    """Whether a menu of the program is on the screen: a shown window of the program that the
    window manager does not manage and that is no tooltip. Qt names a menu's window type only
    the first time the menu shows."""
    shown = run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False).split()
    return any("Override Redirect State: yes" in run("xwininfo", "-id", wid, check=False)
               and "TOOLTIP" not in run("xprop", "-id", wid, "_NET_WM_WINDOW_TYPE", check=False)
               for wid in shown)


def open_menu(*names):
    """Keys that open a menu; the menu must show, or the path goes on without one."""
    keys(*names)
    for _ in range(50):
        if menu_shown():
            return
        time.sleep(0.1)
    raise RuntimeError("no menu shows after %s" % ", ".join(names))


def move(point):
    xdotool("mousemove", point[0], point[1])
    time.sleep(0.2)


def click(point):
    xdotool("mousemove", point[0], point[1], "click", 1)
    time.sleep(0.3)


def close_box(title):
    """The window manager is asked to close the window with this title, as its close box does."""
    subprocess.run(["wmctrl", "-F", "-c", title])
    time.sleep(0.3)


def wait_for_popup(title):
    for _ in range(100):
        if title in geometry()[0]:
            return
        time.sleep(0.1)
    raise RuntimeError("no popup %s" % title)


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


def control(window, name):
    return geometry()[1][(window, name)]


def board(dx, dy):
    x, y, _, _ = control("Setup", "BoardImage1")
    return x + dx, y + dy


def circle(name):
    return centre(control("Setup", name))


def popup_button(title, button):
    wait_for_popup(title)
    return centre(control(title, button))


def empty_board():
    return board(300, 420)


def activate_main():
    subprocess.run(["xdotool", "windowactivate", "--sync", str(main_window())], timeout=10)


def fresh_start():
    """No menu, no popup, the main window active."""
    keys("Escape", "Escape")
    for title in POPUPS:
        close_box(title)
    click(empty_board())
    activate_main()


def main_window():
    return int(run("xdotool", "search", "--onlyvisible", "--name", "^Setup$").split()[0])


# --- The paths --------------------------------------------------------------------------------

def play(path, steps):
    fresh_start()
    for what, do in steps:
        do()
        check(path, what)


PATHS = [
    # A long random walk found this one: the popup shown and made active through the
    # accessibility bus while a menu is up, then the menu closed.
    ("the ten steps", [
        ("Alt+S", lambda: open_menu("alt+s")),
        ("Space", lambda: keys("space")),
        ("a glide across the board",
         lambda: [move(board(65 + (784 - 65) * i // 3, 397 + (695 - 397) * i // 3))
                  for i in range(4)]),
        ("the Options menu's USB Connector pressed through AT-SPI",
         lambda: (press_entry("USB Connector"), wait_for_popup("USB Connector"))),
        ("Return", lambda: keys("Return")),
        ("pointer beside the board", lambda: move(board(-89, 87))),
        ("pointer to the top left", lambda: move(board(-189, -269))),
        ("close box of LED, which is not open", lambda: close_box("LED")),
        ("click on USB Connector's Previous",
         lambda: click(popup_button("USB Connector", "PreviousButton"))),
        ("pointer onto the board", lambda: move(board(77, 401))),
        ("pointer onto the Filter Jumpers circle", lambda: move(circle("FilterHighlight"))),
    ]),
    ("menu, entry through AT-SPI, Esc", [
        ("Alt+O", lambda: open_menu("alt+o")),
        ("LED pressed through AT-SPI", lambda: (press_entry("LED"), wait_for_popup("LED"))),
        ("Esc", lambda: keys("Escape")),
        ("click on the empty board", lambda: click(empty_board())),
        ("click on the LED circle", lambda: click(circle("LedHighlight"))),
    ]),
    ("menu, entry through AT-SPI, click on Previous", [
        ("Alt+O", lambda: open_menu("alt+o")),
        ("USB Connector pressed through AT-SPI",
         lambda: (press_entry("USB Connector"), wait_for_popup("USB Connector"))),
        ("click on USB Connector's Previous",
         lambda: click(popup_button("USB Connector", "PreviousButton"))),
        ("click on the Next of the popup now active",
         lambda: click(popup_button(active_window()[1], "NextButton"))),
    ]),
    ("menu, entry through AT-SPI, close box", [
        ("Alt+S", lambda: open_menu("alt+s")),
        ("Filter Jumpers pressed through AT-SPI",
         lambda: (press_entry("Filter Jumpers"), wait_for_popup("Filter Jumpers"))),
        ("close box of Filter Jumpers", lambda: close_box("Filter Jumpers")),
        ("Esc", lambda: keys("Escape")),
    ]),
    ("menu, entry and buttons through AT-SPI", [
        ("Alt+O", lambda: open_menu("alt+o")),
        ("Input Header pressed through AT-SPI",
         lambda: (press_entry("Input Header"), wait_for_popup("Input Header"))),
        ("Next of Input Header through AT-SPI", lambda: press_button("Input Header", "Next")),
        ("Esc", lambda: keys("Escape")),
        ("Done of the popup now active through AT-SPI",
         lambda: press_button(active_window()[1], "Done")),
    ]),
    ("keys", [
        ("Alt+O, U", lambda: (keys("alt+o", "u"), wait_for_popup("USB Connector"))),
        # The popup now has the keyboard; the menu bar is the main window's.
        ("the main window activated", activate_main),
        ("Alt+S", lambda: open_menu("alt+s")),
        ("Esc", lambda: keys("Escape")),
        ("click on the USB Connector circle", lambda: click(circle("USBHighlight"))),
        ("Return", lambda: keys("Return")),
    ]),
]

for path, steps in PATHS:
    try:
        play(path, steps)
    except Exception as error:  # a path that cannot go on is a failure of its own
        failures.append("%s: %s" % (path, error))

for line in trace:
    print(line)
for failure in failures:
    print("FAIL: " + failure, file=sys.stderr)
sys.exit(1 if failures else 0)

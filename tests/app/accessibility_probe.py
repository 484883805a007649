"""accessibility_probe.py TITLE MENU... -- BUTTON...

Looks at the running desktop program through the accessibility bus, as a screen reader
does: finds the top-level window titled TITLE, then checks that its menu bar offers each
MENU by name, that each BUTTON is a button found by its name, and that no button is
nameless. Waits up to 60 seconds for the window. Prints one line per check; exits 1 when
any fails.
"""

import sys
import time

import pyatspi


def find_frame(title, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is None:
                continue
            for window in application:
                if window is not None and window.name == title:
                    return window
        time.sleep(0.3)
    return None


def descendants(node, depth=0):
    """Every accessible below node, depth first; deep enough for any window of ours."""
    if node is None or depth > 40:
        return
    yield node
    for child in node:
        yield from descendants(child, depth + 1)


def main(argv):
    if len(argv) < 2 or "--" not in argv:
        print(__doc__)
        return 2
    title = argv[0]
    split = argv.index("--")
    menus, buttons = argv[1:split], argv[split + 1:]

    frame = find_frame(title)
    if frame is None:
        print(f'FAILED: no window titled "{title}" on the accessibility bus')
        return 1
    nodes = list(descendants(frame))
    failures = 0

    bars = [n for n in nodes if n.getRole() == pyatspi.ROLE_MENU_BAR]
    offered = [child.name for bar in bars for child in bar]
    for menu in menus:
        if menu in offered:
            print(f'ok: menu "{menu}"')
        else:
            print(f'FAILED: menu "{menu}" not in the menu bar, which offers {offered}')
            failures += 1

    button_roles = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}
    found = [n.name for n in nodes if n.getRole() in button_roles]
    for button in buttons:
        if button in found:
            print(f'ok: button "{button}"')
        else:
            print(f'FAILED: no button named "{button}"; buttons: {found}')
            failures += 1
    nameless = found.count("")
    if nameless:
        print(f"FAILED: {nameless} buttons have no name a screen reader could read")
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

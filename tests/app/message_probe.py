"""message_probe.py TITLE TEXT

Looks at the running desktop program through the accessibility bus, as a screen reader
does: waits up to 60 seconds for a window titled TITLE and checks that some text in it
contains TEXT. Prints what it found; exits 1 when no such window or text shows.
"""

import sys
import time

import pyatspi


def texts(node, depth=0):
    """The names and texts of every accessible below node."""
    if node is None or depth > 40:
        return
    if node.name:
        yield node.name
    try:
        text = node.queryText()
        yield text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    for child in node:
        yield from texts(child, depth + 1)


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    title, wanted = argv
    deadline = time.monotonic() + 60
    seen = []
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            for window in application or []:
                if window is not None and window.name == title:
                    seen = list(texts(window))
                    if any(wanted in text for text in seen):
                        print(f'ok: "{title}" says "{wanted}"')
                        return 0
        time.sleep(0.3)
    print(f'FAILED: no window "{title}" saying "{wanted}"; texts seen: {seen}')
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

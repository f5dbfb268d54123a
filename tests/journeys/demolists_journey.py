#!/usr/bin/env python3
"""The demonstration dossier's lists, as a user goes through them: each list of the navigation
panel opened, Escape pressed in its grid (where the focus is when it opens) closes it; opened
again, a card opened from its first row with Enter and closed by its tab's close box, which
brings back the list, closed in turn with Escape; the program runs on and quits well."""
# time-out: 280
import re

from journey import Journey

MAIN = re.compile(r"^Tarlenix\b")

# The lists of the navigation panel, by their links.
LISTS = ["Clients", "Fournisseurs", "Articles", "Famille d'articles", "Modes de Règlement",
         "Textes Standards", "Devis", "Commandes", "Bons de livraison", "Factures", "Contacts",
         "Adresses", "Famille de clients", "Famille de fournisseurs", "Entrées", "Sorties",
         "Inventaires"]


def windows(screen):
    """The windows open in the main window (its tabs), by title."""
    main = screen.window(MAIN)
    panes = [n for n in main.nodes() if n.role == "LayeredPane"] if main else []
    return [n for n in panes[0].children if n.role == "Window"] if panes else []


def grid(screen, focused=True):
    """The grid of the window in front, once it has the keyboard (unless not `focused`)."""
    for window in windows(screen):
        if window.rect[2] > 200:
            for node in window.walk():
                if node.role == "Table" and (node.focused or not focused):
                    return node
    return None


def close_front_tab(j):
    """Clicks the close box of the tab in front, the last one opened: the right end of the tab
    row above the windows."""
    main = j.wait(lambda s: s.window(MAIN), "the main window")
    pane = next(n for n in main.nodes() if n.role == "LayeredPane")
    top = next(w for w in windows(j.screen()) if w.rect[2] > 200).rect[1]
    x, y, width, _ = pane.rect
    j._run(["xdotool", "mousemove", "--sync", str(x + width - 24), str((y + top) // 2), "click",
            "1"])


def front(screen):
    """The title of the window in front: the one shown whole."""
    shown = [w.name for w in windows(screen) if w.rect[2] > 200]
    return shown[0] if shown else None


def count(j):
    return len(windows(j.wait(lambda s: s, "the screen")))


with Journey("demolists") as j:
    with j.step("first start: the demonstration dossier"):
        j.start()
        j.wait_window(MAIN)
        j.wait_node("Button", "Clients", MAIN)
    for link in LISTS:
        with j.step(f"{link}: Escape in its grid"):
            before = count(j)
            j.press("Button", link, MAIN)
            table = j.wait(lambda s: len(windows(s)) > before and grid(s, False),
                           f"the list {link}")
            if not table.focused:
                j.focus(table)
            j.key("Escape")
            j.wait(lambda s: len(windows(s)) == before, f"the list {link} to close")
        # A card is opened from a list that has a record.
        if not any(node.role == "Cell" and node.name for node in table.walk()):
            continue
        with j.step(f"{link}: a card from it"):
            j.press("Button", link, MAIN)
            j.wait(lambda s: len(windows(s)) > before and grid(s), f"the list {link}")
            shown = front(j.screen())
            j.key("Return")
            j.wait(lambda s: len(windows(s)) > before + 1, f"a card from {link}")
            close_front_tab(j)
            # Back in the list the card came from, its search box with the keyboard.
            j.wait(lambda s: len(windows(s)) == before + 1 and front(s) == shown,
                   f"the card from {link} to close")
            j.key("Escape")
            j.wait(lambda s: len(windows(s)) == before, f"the list {link} to close")
    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

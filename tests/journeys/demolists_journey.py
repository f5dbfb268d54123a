#!/usr/bin/env python3
"""The demonstration dossier's lists, as a user goes through them: each list of the navigation
panel opened and closed by Escape in its grid (where the focus is when it opens); from a list with
records, a card opened with Enter and closed by its tab's close box, which brings back the list it
came from (not the first tab), closed in turn by Escape; then three lists side by side with
Fenêtre > Mosaïque, the main window staying on the screen; the program runs on and quits well."""
# time-out: 240
import re

from journey import SCREEN, Journey, JourneyFailed

MAIN = re.compile(r"^Tarlenix\b")

# The lists of the navigation panel, by their links.
LISTS = ["Clients", "Fournisseurs", "Articles", "Famille d'articles", "Modes de Règlement",
         "Textes Standards", "Devis", "Commandes", "Bons de livraison", "Factures", "Contacts",
         "Adresses", "Famille de clients", "Famille de fournisseurs", "Entrées", "Sorties",
         "Inventaires"]
TILED = ["Clients", "Articles", "Fournisseurs"]


def pane(screen):
    """The area of the main window that holds its windows, under their tabs."""
    main = screen.window(MAIN)
    return next((n for n in main.nodes() if n.role == "LayeredPane"), None) if main else None


def windows(screen):
    """The windows open in the main window."""
    area = pane(screen)
    return [n for n in area.children if n.role == "Window"] if area else []


def front(screen):
    """The window in front: the one with the keyboard, else the one shown whole (as a tab)."""
    shown = windows(screen)
    return next((w for w in shown if w.focused),
                max(shown, key=lambda w: w.rect[2] * w.rect[3], default=None))


def front_title(screen):
    window = front(screen)
    return window.name if window else None


def grid(screen, focused):
    """The grid of the window in front (once it has the keyboard, when `focused`)."""
    window = front(screen)
    for node in window.walk() if window else []:
        if node.role == "Table" and (node.focused or not focused):
            return node
    return None


def panel_of(node):
    """The navigation panel's window that holds a link."""
    while node.role != "Window":
        node = node.parent
    return node


def shown_rows(node):
    """The rows of the screen where an element can be seen: those all its parents show (the
    panel's scrolled contents reach far below its window)."""
    top, bottom = 0, 10 ** 6
    parent = node.parent
    while parent is not None:
        top = max(top, parent.rect[1])
        bottom = min(bottom, parent.rect[1] + parent.rect[3])
        parent = parent.parent
    return top, bottom


def panel_links(screen, name):
    """The navigation panel's links of that name: a toolbar button may bear the name of the same
    command, shown or not."""
    def in_toolbar(node):
        while node is not None and node.role != "ToolBar":
            node = node.parent
        return node is not None
    return [n for n in screen.find("Button", name, MAIN) if not in_toolbar(n)]


def link_in_sight(j, link):
    """The navigation panel's link, scrolled wholly into sight with the mouse wheel as a user
    does (the stock group lies below the others; a link half hidden at an edge is not
    clicked): towards the link when it is known, else down first, then up."""
    for wheel in [5] * 10 + [4] * 20:
        screen = j.wait(lambda s: s if s.window(MAIN) else None, "the main window")
        found = panel_links(screen, link)
        if found:
            panel = panel_of(found[0])
            top, bottom = shown_rows(found[0])
            y, height = found[0].rect[1], found[0].rect[3]
            if top <= y and y + height <= bottom:
                return j.wait(lambda s: next((n for n in panel_links(s, link) if n.enabled), None),
                              f"the link {link!r} enabled")
            wheel = 4 if y < top else 5
        else:
            panel = panel_of(next(n for name in LISTS for n in panel_links(screen, name)))
        j.click_at(*panel.center, wheel)
    raise JourneyFailed(f"no link {link!r} in the navigation panel")


def opened(j, link, before):
    """Opens a list from the navigation panel; its window and its grid, once it is in front."""
    j.click(link_in_sight(j, link))
    table = j.wait(lambda s: len(windows(s)) > before and grid(s, False), f"the list {link}")
    return j.wait(front_title, f"the list {link} in front"), table


def close_front_tab(j):
    """Clicks the close box of the last tab, the window opened last: at the right end of the tab
    row above the windows."""
    screen = j.screen()
    x, y, width, _ = pane(screen).rect
    top = min(w.rect[1] for w in windows(screen))
    j.click_at(x + width - 24, (y + top) // 2)


def inside_screen(rect):
    width, height = (int(n) for n in SCREEN.split("x")[:2])
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def side_by_side(shown):
    """Whether no two windows overlap."""
    def apart(a, b):
        return (a[0] + a[2] <= b[0] or b[0] + b[2] <= a[0] or a[1] + a[3] <= b[1]
                or b[1] + b[3] <= a[1])
    return all(apart(a.rect, b.rect) for i, a in enumerate(shown) for b in shown[i + 1:])


with Journey("demolists") as j:
    with j.step("first start: the demonstration dossier"):
        j.start()
        j.wait_window(MAIN)
        j.wait_node("Button", "Clients", MAIN)
        before = len(j.wait(lambda s: windows(s), "the dashboard"))
    for link in LISTS:
        with j.step(f"{link}: Escape in its grid"):
            _, table = opened(j, link, before)
            if not table.focused:
                j.focus(table)
            j.key("Escape")
            j.wait(lambda s: len(windows(s)) == before, f"the list {link} to close")
        if not any(node.role == "Cell" and node.name for node in table.walk()):
            continue
        with j.step(f"{link}: a card from it"):
            title, table = opened(j, link, before)
            if not table.focused:
                j.focus(table)
            j.key("Return")
            j.wait(lambda s: len(windows(s)) == before + 2, f"a card from {link}")
            close_front_tab(j)
            j.wait(lambda s: len(windows(s)) == before + 1 and front_title(s) == title,
                   f"the card to close, and {title} in front again")
            j.key("Escape")
            j.wait(lambda s: len(windows(s)) == before, f"the list {link} to close")
    with j.step("Fenêtre > Mosaïque"):
        for count, link in enumerate(TILED, start=before):
            opened(j, link, count)
        j.menu("Fenêtre", "Mosaïque")
        j.wait(lambda s: side_by_side(windows(s)), "the windows side by side")
        main = j.screen().window(MAIN)
        assert inside_screen(main.rect), f"the main window left the screen: {main.rect}"
    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

#!/usr/bin/env python3
"""The demonstration dossier's lists, as a user goes through them: each list of the navigation
panel opened, Escape pressed in its grid (where the focus is when it opens) closes it; opened
again, a card opened from its first row and closed, then the list closed; the program runs on
and quits well."""
# time-out: 280
import re

from journey import Journey, JourneyFailed

MAIN = re.compile(r"^Tarlenix\b")

# The lists of the navigation panel: its link, and whether the demonstration dossier has a
# record in it whose card a double click opens.
LISTS = [
    ("Clients", True),
    ("Fournisseurs", True),
    ("Articles", True),
    ("Famille d'articles", True),
    ("Modes de Règlement", True),
    ("Textes Standards", False),
    ("Devis", False),
    ("Commandes", False),
    ("Bons de livraison", False),
    ("Factures", False),
    ("Contacts", False),
    ("Adresses", False),
    ("Famille de clients", False),
    ("Famille de fournisseurs", False),
    ("Entrées", False),
    ("Sorties", False),
    ("Inventaires", False),
]


def tabs(screen):
    """The titles of the windows open in the main window, as its tabs show them."""
    return [node.name for node in screen.find("PageTab") if node.name]


def grid(screen):
    """The list's grid, once it has the keyboard."""
    for node in screen.find("Table"):
        if node.focused or any(n.focused for n in node.walk()):
            return node
    return None


with Journey("demolists") as j:
    with j.step("first start: the demonstration dossier"):
        j.start()
        j.wait_window(MAIN)
        j.wait_node("Button", "Clients", MAIN)
    for link, card in LISTS:
        with j.step(f"{link}: Escape in its grid"):
            before = len(j.wait(lambda s: s, "the screen").find("PageTab"))
            j.press("Button", link, MAIN)
            j.wait(lambda s: len(s.find("PageTab")) > before and grid(s), f"the list {link}")
            j.key("Escape")
            j.wait(lambda s: len(s.find("PageTab")) == before, f"the list {link} to close")
        if not card:
            continue
        with j.step(f"{link}: a card from it"):
            j.press("Button", link, MAIN)
            table = j.wait(grid, f"the list {link}")
            shown = len(j.screen().find("PageTab"))
            j.key("Return")
            j.wait(lambda s: len(s.find("PageTab")) > shown, f"a card from {link}")
            j.key("Escape")
            j.wait(lambda s: len(s.find("PageTab")) == shown and grid(s),
                   f"the card of {link} to close")
            j.key("Escape")
            j.wait(lambda s: len(s.find("PageTab")) == before, f"the list {link} to close")
    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

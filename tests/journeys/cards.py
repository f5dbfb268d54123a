"""What the journeys do alike on the cards: a new card opened from its list, and saved."""
import re


def new_card(j, path, card_title):
    """A new card from its list, opened by the menu entries `path`: Insert in the list's grid;
    returns the pattern of the new card's title (the part of the screen it names)."""
    j.menu("Fenêtre", "Tout fermer")
    j.menu(*path)
    j.focus(j.wait_node("Table", None, re.compile(r"^Tarlenix\b")))
    j.key("Insert")
    card = re.compile(r"^<Nouvelle> " + re.escape(card_title))
    j.wait(lambda s: any(card.search(n.name or "") for n in s.find("Window")),
           f"a new {card_title}")
    return card


def save_card(j, title):
    """Ctrl+S: the card saved takes the title of its record."""
    j.key("ctrl+s")
    j.wait(lambda s: any(n.name == title for n in s.find("Window")), f"the card {title!r}")

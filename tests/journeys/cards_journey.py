#!/usr/bin/env python3
"""The cards on the demonstration dossier, as a new user fills them: an item whose family is
typed and then, at once, its designation (the family's question waits for the typing), its
initial quantity shown in stock once saved, a negative price refused, and a supplier order of it
charged its purchase VAT; a demonstration customer's card, filling the windows' area as it
opens, whose bank page is changed and saved keeps its address, and whose new contact keeps an
address of its own typed with accents."""
# time-out: 300
import re

from journey import Journey
from records import Dossier

MAIN = re.compile(r"^Tarlenix - Demonstration$")
DESIGNATION = "Eponge végétale lot de 3"
CONTACT = "Mme Lefèvre"
CONTACT_STREET = "3 allée des Érables"
CONTACT_TOWN = "Saint-Étienne"


def field_after(j, label, window, role="StaticText"):
    """Waits for the edit that stands right of the caption `label` on the same line."""
    def find(screen):
        for caption in screen.find(role, label, window):
            x, y, _, h = caption.rect
            middle = y + h / 2
            fields = [n for n in screen.find("EditableText", None, window)
                      if n.rect[0] > x and abs(n.rect[1] + n.rect[3] / 2 - middle) < 8]
            if fields:
                return min(fields, key=lambda n: n.rect[0])
        return None
    return j.wait(find, f"the field after {label!r}")


def first_cell(screen, heading, window):
    """The first cell under the column heading `heading`, or None."""
    for header in screen.find("ColumnHeader", heading, window):
        below = [c for c in screen.find("Cell", None, window)
                 if abs(c.center[0] - header.center[0]) < 8 and c.rect[1] > header.rect[1]]
        if below:
            return min(below, key=lambda c: c.rect[1])
    return None


def cell_below(j, heading, window):
    """Waits for the first cell under the column heading `heading`."""
    return j.wait(lambda s: first_cell(s, heading, window), f"the first cell under {heading!r}")


def fills_area(screen, title):
    """Whether the window `title` takes the whole of the windows' area (under its tabs)."""
    card = next(iter(screen.find("Window", title, MAIN)), None)
    area = card.parent if card is not None else None
    return (area is not None and card.rect[2] >= area.rect[2] - 4
            and card.rect[3] >= area.rect[3] - 48)


def shows(j, node, value):
    j.wait(lambda s: j._value_at(s, node) == value, f"the field to show {value!r}")


with Journey("cards") as j:
    with j.step("the demonstration dossier"):
        j.start()
        j.wait_window(MAIN)

    with j.step("a new item card"):
        j.menu("Données", "Stock", "Articles")
        j.click(j.wait_node("Cell", "QUINC001", MAIN))
        j.key("Insert")
        j.wait_text("<Nouvelle> Fiche Articles", MAIN)

    with j.step("code, family and designation typed at once"):
        code = field_after(j, "Code :", MAIN)
        j.focus(code)
        # The family's question comes with the Tab after "JARD", while the designation is being
        # typed: it waits for the typing, no key of it is lost, and no space answers it. The
        # collection, on the first row beside the family, is passed with a Tab of its own.
        j.type("EPONGE01\tJARD\t\t" + DESIGNATION)
        j.wait_text("Voulez-vous appliquer les param")
        j.press("Button", "Oui")
        designation = field_after(j, "Désignation :", MAIN)
        shows(j, designation, DESIGNATION)

    with j.step("an initial quantity and a negative price"):
        quantity = field_after(j, "Quantité initiale :", MAIN)
        j.focus(quantity)
        j.key("ctrl+a")
        j.type("50\t")
        purchase = j.wait_node("Button", "Prix d'achat :", MAIN)
        price = j.wait(lambda s: next((n for n in s.find("EditableText", None, MAIN)
                                       if n.rect[0] > purchase.rect[0]
                                       and abs(n.rect[1] - purchase.rect[1]) < 8), None),
                       "the purchase price")
        j.focus(price)
        j.key("ctrl+a")
        j.type("-3\t")
        j.key("ctrl+s")
        j.wait_text("Les prix doivent être positifs")
        j.press("Button", "OK")

    with j.step("a right price, saved with ctrl+s"):
        j.focus(price)
        j.key("ctrl+a")
        j.type("3")
        j.key("ctrl+s")
        j.wait_text("Fiche Articles : EPONGE01", MAIN)
        j.wait_node("StaticText", "Stock \nActuel", MAIN)
        j.wait_node("StaticText", "50,00", MAIN)

    with j.step("a supplier order of the new item"):
        j.menu("Achats", "Nouvelle pièce")
        # The chooser of the document's kind is clicked once it is shown and active: on a busy
        # machine a click made as soon as its buttons exist fell beside it.
        j.wait_window("Tarlenix")
        j.press("Button", "Commande Fournisseur")
        j.wait_text("Nouvelle Commande Fournisseur", MAIN)
        supplier = field_after(j, "Code :", MAIN, role="Button")
        j.focus(supplier)
        j.type("F0001\t")
        j.wait_text("Metallerie du Rhone", MAIN)
        j.press("PageTab", "Corps")
        j.click(cell_below(j, "Article", MAIN))
        j.type("EPONGE01\t")
        j.wait_text(DESIGNATION, MAIN)
        j.key("Tab", "Tab")
        j.type("10")
        j.key("Return", "Down")
        j.wait(lambda s: getattr(first_cell(s, "Quantité", MAIN), "name", None) == "10,00",
               "the quantity 10")
        j.key("ctrl+s")
        j.wait_text("Voulez-vous enregistrer la pi")
        j.press("Button", "Oui")
        j.wait_text("Commande Fournisseur N", MAIN)

    with j.step("a demonstration customer's bank page"):
        j.menu("Données", "Tiers", "Clients")
        j.click(j.wait_node("Cell", "C0003", MAIN), repeat=2)
        j.wait_text("Fiche Clients : C0003", MAIN)
        j.wait(lambda s: fills_area(s, "Fiche Clients : C0003"),
               "the card filling the windows' area as it opens")
        j.wait_node("EditableText", None, MAIN, value="Saint-Etienne")
        # The addresses list's menu offers what can be done with the address chosen.
        card = "Fiche Clients : C0003"
        addresses = j.wait(lambda s: next((h.parent for h in s.find("ColumnHeader", "Adresse",
                                                                     MAIN, part=card)), None),
                           "the list of addresses")
        j.click(addresses, button=3)
        j.wait_node("MenuItem", "Ajouter", enabled=True)
        j.wait_node("MenuItem", "Enregistrer", enabled=False)
        j.wait_node("MenuItem", "Propriétés", enabled=True)
        j.key("Escape")
        j.wait(lambda s: not s.find("MenuItem", "Enregistrer"), "the menu closed")
        j.click(j.wait_node("TreeItem", "Banque / Mode de règlement", MAIN))
        bank = field_after(j, "Nom :", MAIN)
        j.focus(bank)
        j.type("Banque du Forez")
        j.key("ctrl+s")
        j.wait_node("Window", "Fiche Clients : C0003", MAIN)

    with j.step("a contact's own address typed with accents"):
        j.click(j.wait_node("TreeItem", "Contacts", MAIN))
        j.focus(j.wait_beside("StaticText", "Interlocuteur :", MAIN))
        j.type(CONTACT)
        street = j.wait_beside("StaticText", "Adresse :", MAIN)
        j.focus(street)
        j.type(CONTACT_STREET)
        shows(j, street, CONTACT_STREET)
        j.focus(j.wait_beside("Button", "Code Postal  :", MAIN))
        # Tab goes on from the postcode to the town it filled, whose text the next word replaces;
        # the street typed before stays as it is.
        j.type("42100\t")
        town = j.wait_beside("StaticText", "Ville :", MAIN)
        j.wait(lambda s: j._value_at(s, town) == "Saint-Étienne", "the town of the postcode")
        j.type(CONTACT_TOWN)
        shows(j, town, CONTACT_TOWN)
        shows(j, street, CONTACT_STREET)
        j.wait_node("Window", "Fiche Clients : C0003 *", MAIN)
        j.key("ctrl+s")
        j.wait_node("Window", "Fiche Clients : C0003", MAIN)

    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    shop = Dossier(j.data_home / "tarlenix" / "Demonstration", j.source)
    items = {i["Code"]: i for i in shop.records("Article")}
    assert "EPONGE01" in items, sorted(items)
    assert items["EPONGE01"]["Designation"] == DESIGNATION, items["EPONGE01"]["Designation"]
    assert items["EPONGE01"]["CodeFam"] == "JARD", items["EPONGE01"]["CodeFam"]
    assert items["EPONGE01"]["PxAchat"] == 3, items["EPONGE01"]["PxAchat"]
    customer = next(c for c in shop.records("Client") if c["sCliCode"] == "C0003")
    assert (customer["AdresseFact"], customer["CodePostalFact"], customer["VilleFact"]) == (
        "7 impasse des Artisans", "42000", "Saint-Etienne"), customer
    # The supplier order's line (kind 10), not the stock entry of the initial quantity.
    lines = [line for line in shop.records("Ligne")
             if line["CodeArticle"] == "EPONGE01" and line["TypePiece"] == 10]
    assert len(lines) == 1, lines
    assert items["EPONGE01"]["TVAAchat"] != 0, items["EPONGE01"]["TVAAchat"]
    assert lines[0]["CodeTVA"] == items["EPONGE01"]["TVAAchat"], lines[0]["CodeTVA"]
    # The contact refers to its own address by number; the address keeps its accents.
    contact = next(c for c in shop.records("Contacts")
                   if c["CodeTiers"] == "C0003" and c["Interlocuteur"] == CONTACT)
    assert contact["NumAdresseFact"] != 0, contact
    own = [a for a in shop.records("Adresses") if a["CodeTiers"] == "C0003"
           and a["TypeTiers"] == 0 and a["NumAdresse"] == contact["NumAdresseFact"]]
    assert [(a["Adresse"], a["CodePostal"], a["Ville"]) for a in own] == [
        (CONTACT_STREET, "42100", CONTACT_TOWN)], own

#!/usr/bin/env python3
"""A firm's first day: the program's first start, a new dossier made with the wizard for a company
whose name holds accents and an apostrophe (Escape on the way asks before dropping it), the
dossier opening by itself; three items (one at 5,5 %), two customers with their addresses and a
supplier through their cards, a quote of three lines; then quitting and starting again: the
dossier opens again and holds what the wizard, the cards and the quote were given."""
# time-out: 420
import re
import struct

from cards import new_card, save_card
from documents import new_document, save_and_close
from journey import Journey
from records import Dossier
from wizard import WIZARD, address_page, company_page

MAIN = re.compile(r"^Tarlenix\b")
COMPANY = "Droguerie L'Écluse Lefèvre"
FOLDER = "Droguerie LÉcluse Lefèvre"
OPEN = "Tarlenix - " + FOLDER
# Where the identity record keeps its texts and its capital.
IDENTITY = {"RaisonSociale": (40, 32), "Siret": (292, 20), "Ville": (180, 32),
            "ContactNom": (488, 32)}
CAPITAL_AT = 848
# Code, designation, price, and the VAT rate chosen when it is not the standard one.
ITEMS = [("SAVON", "Savon de Marseille", "4,50", None),
         ("BOUGIE", "Bougie parfumée", "6,00", None),
         ("MIEL", "Miel de lavande", "8,20", "5,50")]
# Code, name, address, postal code and the town the postal code brings.
CUSTOMERS = [("CDUPRE", "Quincaillerie Dupré", "12 rue des Forges", "21000", "Dijon"),
             ("CMARTIN", "Épicerie Martin", "3 place du Marché", "69002", "Lyon")]
SUPPLIER = ("FCIRE", "Ciergerie de Bourgogne", "8 rue des Ciriers", "21000", "Dijon")
QUOTE = [("SAVON", "3"), ("BOUGIE", "2"), ("MIEL", "5")]


def choose_in_cell(j, column, value, card, beside, steps):
    """Chooses `value` in the list of a grid's cell of the first row, reached from the cell of
    the column `beside` with `steps` presses of the right arrow: the grid scrolls to it as a
    user sees, and the first letter picks the value."""
    j.click(j.wait(lambda s: s.cell(beside, 0, part=card), f"the cell {beside!r}"))
    j.key(*["Right"] * steps)
    j.type(value[0])
    j.key("Return")
    # The headings of a grid scrolled sideways keep their first places in the tree, the cells
    # do not: the value is looked for among the cells.
    j.wait(lambda s: any(c.name == value for c in s.find("Cell", part=card)),
           f"the cell {column!r} to show {value!r}")


def fill_party(j, card, code, name, street, postcode, town):
    """A customer's or supplier's code, name and address; the town follows the postal code."""
    j.fill_beside("Code :", code, part=card)
    j.fill_beside("Raison Sociale :", name, part=card)
    j.fill_beside("Adresse :", street, part=card)
    j.fill_beside("Code Postal  :", postcode, part=card)
    j.key("Tab")
    j.wait(lambda s: (f := s.beside("Ville :", part=card)) is not None and f.value == town,
           f"the town {town!r} the postal code brings")


def text_at(record, place):
    start, size = place
    return record[start:start + size].split(b"\0")[0].decode("cp1252")


with Journey("dayone") as j:
    with j.step("first start"):
        j.start()
        j.wait_window(MAIN)
        # The demonstration is made at the first start: its dashboard says it is open, and the
        # dossier's menu bar has replaced the one without a dossier.
        j.wait_text("Tableau de bord du")

    with j.step("the wizard: the company's name"):
        company_page(j, COMPANY, FOLDER)

    with j.step("the wizard: the legal identification"):
        j.fill("Statut :", "Société A Responsabilité Limitée (SARL)")
        j.fill("Capital :", "10000")
        j.fill("Siret :", "81234567600009")
        j.wait_text("812345676", WIZARD)
        j.fill("NAF :", "4778C")
        # The VAT key, after the country of the number.
        j.key("Tab", "Tab")
        j.type("19")
        j.wait_node("EditableText", None, WIZARD, value="19")

    with j.step("Escape asks before dropping what was typed"):
        j.key("Escape")
        j.wait_text("Voulez-vous abandonner la création du dossier ?")
        j.press("Button", "Non")
        j.wait_window(WIZARD)
        j.wait_node("EditableText", None, WIZARD, value="19")
        j.press("Button", "Suivant >", WIZARD)

    with j.step("the wizard: the address"):
        address_page(j, "4 quai de l'Écluse", "21000", "Dijon")
        j.fill("Pays :", "France")
        j.fill("Tél :", "0380123456")
        j.press("Button", "Suivant >", WIZARD)

    with j.step("the wizard: the contact"):
        j.wait_text("votre contact dans la société", WIZARD)
        j.fill("Nom :", "Hélène Lefèvre")
        j.fill("Fonction :", "Gérante")
        j.fill("E-Mail :", "helene@ecluse-lefevre.fr")
        j.press("Button", "Suivant >", WIZARD)

    with j.step("the wizard: the currency and where the bank goes, then Finish"):
        j.wait_text("Devise du dossier", WIZARD)
        j.wait_text("coordonnées bancaires", WIZARD)
        j.press("Button", "Terminer", WIZARD)

    with j.step("the new dossier opens by itself"):
        j.wait_gone(WIZARD)
        j.wait_window(OPEN)

    for code, name, price, vat in ITEMS:
        with j.step(f"the item {code}, through its card"):
            card = new_card(j, ("Données", "Stock", "Articles"), "Fiche Articles")
            j.fill_beside("Code :", code, part=card)
            j.fill_beside("Désignation :", name, part=card)
            j.fill_cell("Prix de vente HT", 0, price, part=card)
            if vat is not None:
                choose_in_cell(j, "TVA", vat, card, "Prix de vente HT", 4)
            save_card(j, f"Fiche Articles : {code}")

    for code, name, street, postcode, town in CUSTOMERS:
        with j.step(f"the customer {code}, through its card"):
            card = new_card(j, ("Données", "Tiers", "Clients"), "Fiche Clients")
            fill_party(j, card, code, name, street, postcode, town)
            save_card(j, f"Fiche Clients : {code}")

    with j.step("the supplier, through its card"):
        card = new_card(j, ("Données", "Tiers", "Fournisseurs"), "Fiche Fournisseurs")
        fill_party(j, card, *SUPPLIER)
        save_card(j, f"Fiche Fournisseurs : {SUPPLIER[0]}")

    with j.step("a quote of three lines"):
        j.menu("Fenêtre", "Tout fermer")
        new_document(j, "Ventes", "Devis", "Devis", CUSTOMERS[0][0], QUOTE)
        save_and_close(j, "Devis N° DV 1")

    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    with j.step("start again: the new dossier opens"):
        j.start()
        j.wait_window(OPEN)
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    # The dossier lies under the name typed, accents and all, and holds what the wizard was told.
    folder = j.data_home / "tarlenix" / FOLDER
    assert (folder / f"{FOLDER}.tdf").is_file(), sorted(p.name for p in folder.parent.iterdir())
    [identity] = Dossier(folder, j.source).rows("Infos")
    stored = {field: text_at(identity, place) for field, place in IDENTITY.items()}
    assert stored == {"RaisonSociale": COMPANY, "Siret": "81234567600009", "Ville": "Dijon",
                      "ContactNom": "Hélène Lefèvre"}, stored
    assert struct.unpack_from("<d", identity, CAPITAL_AT)[0] == 10000.0

    # The cards and the quote, as stored.
    shop = Dossier(folder, j.source)
    items = {i["Code"]: i for i in shop.records("Article")}
    assert sorted(items) == sorted(code for code, *_ in ITEMS), sorted(items)
    for code, name, price, _ in ITEMS:
        assert items[code]["Designation"] == name, items[code]
        assert items[code]["PxVenteHT"] == float(price.replace(",", ".")), items[code]
    customers = {c["sCliCode"]: c for c in shop.records("Client")}
    for code, name, street, postcode, town in CUSTOMERS:
        stored = customers[code]
        assert (stored["sCliRaisonSoc"], stored["AdresseFact"], stored["CodePostalFact"],
                stored["VilleFact"]) == (name, street, postcode, town), stored
    suppliers = [s["sFrnCode"] for s in shop.records("Fourn")]
    assert suppliers == [SUPPLIER[0]], suppliers
    lines = {line["CodeArticle"]: line for line in shop.records("Ligne") if line["CodeArticle"]}
    assert sorted(lines) == sorted(code for code, _ in QUOTE), sorted(lines)
    # Each line takes its item's VAT code; the honey's is not the standard one.
    codes = {code: (lines[code]["CodeTVA"], items[code]["CodeTVA"]) for code in lines}
    assert all(line == item for line, item in codes.values()), codes
    assert codes["SAVON"] == codes["BOUGIE"] != codes["MIEL"], codes

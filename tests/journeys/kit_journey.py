#!/usr/bin/env python3
"""A kit sold in its components' place, in a dossier made on the command line in a folder named
with accents and an apostrophe and opened by its file's path, as a file manager opens it: two
components with their stock of the month before, a "Forfait" kit of both through its card's
"Composants" page (its price worked out from them), an order of five kits, its delivery and its
invoice, the components' reserved and delivered quantities read in the database after each
step; then a rotating inventory of one component, counted in the morning of the sale and
validated: its stock is the count less the day's sale, the count is valued at its cost, the
month's sales are neither doubled nor lost, and the inventory is closed; the card shows it.
Last, a supplier invoice of thread copied as a supplier credit note and given back in part,
printed headed as a credit note, its stock taken back."""
# time-out: 200
import datetime
import re
import struct

import stock
from cards import new_card, save_card
from documents import (answer, carry, cell_at, copy_as_credit_note, credit_in_part, deliver_whole,
                       new_document, open_list, save_and_close)
from journey import Journey
from payments import close_all
from printing import printed
from records import Dossier

NAME = "Mercerie d'Éloïse"
TODAY = datetime.date.today()
# The components came in the month before: the month's movements are the sale's alone.
BEFORE = (TODAY.replace(day=1) - datetime.timedelta(days=1)).strftime("%d/%m/%Y")
# Code, designation, initial quantity, purchase price, price excluding tax.
COMPONENTS = [("BOUTON01", "Bouton nacre", "200", "0,20", "0,50"),
              ("FIL01", "Fil de lin", "300", "0,10", "0,30")]
KIT = [("BOUTON01", "2"), ("FIL01", "3")]
CODES = ["BOUTON01", "FIL01", "KIT01"]
COUNTED = "196"  # the buttons counted in the morning, before the sale of 10 of them
INVENTORY = "Saisie de l'inventaire"


def counters(shop):
    """{item: (entries, exits, customer orders)} as the items hold them."""
    return {code: (c["QteEntrees"], c["QteSorties"], c["QteCdeClient"])
            for code, c in stock.held(shop, CODES).items()}


def components_of(shop, kind):
    """The component lines of the documents of `kind`: (component, quantity), in their order."""
    return [(c["CodeArticle"], c["Quantite"]) for c in shop.records("LigneComp")
            if c["TypePiece"] == kind]


def month_pair(shop, code, field):
    """The item's (quantity, value) of this month in its statistics field `field` (a pair a
    month), summed over its warehouses."""
    layout = shop.layouts["StatArt"]
    offset = layout.fields[field][0] + 16 * (TODAY.month - 1)
    quantity = value = 0.0
    for raw in shop.rows("StatArt"):
        record = layout.decode(raw)
        if record["CodeArticle"] == code and record["Annee"] == TODAY.year:
            q, v = struct.unpack_from("<dd", raw, offset)
            quantity, value = quantity + q, value + v
    return round(quantity, 2), round(value, 2)


def column(screen, heading, part):
    """The names of a grid's cells under `heading`, top to bottom."""
    return [c.name for c in (screen.cell(heading, row, part=part) for row in range(4)) if c]


with Journey("kit") as j:
    folder = j.data_home / "tarlenix" / NAME
    shop = None
    with j.step("a dossier made on the command line, opened by its file's path"):
        j.run("create", str(folder), NAME)
        j.start(str(folder / f"{NAME}.tdf"))
        j.wait_window(f"Tarlenix - {NAME}")
        shop = Dossier(folder, j.source)

    for code, designation, quantity, cost, price in COMPONENTS:
        with j.step(f"the component {code}, its stock come in the month before"):
            card = new_card(j, ("Données", "Stock", "Articles"), "Fiche Articles")
            j.fill_beside("Code :", code, part=card)
            j.fill_beside("Désignation :", designation, part=card)
            j.fill_beside("Quantité initiale :", quantity, part=card)
            j.fill_beside("Date :", BEFORE, part=card)
            j.fill_beside("Prix d'achat :", cost, part=card)
            j.key("Tab")
            j.fill_cell("Prix de vente HT", 0, price, part=card)
            save_card(j, f"Fiche Articles : {code}")
            j.wait_node("StaticText", f"{quantity},00")

    with j.step("the Forfait kit of both, through its Composants page"):
        card = new_card(j, ("Données", "Stock", "Articles"), "Fiche Articles")
        j.fill_beside("Code :", "KIT01", part=card)
        j.fill_beside("Désignation :", "Kit de couture", part=card)
        j.click(j.wait_node("TreeItem", "Composants"))
        for row, (code, quantity) in enumerate(KIT):
            j.click(j.wait(lambda s, r=row: s.cell("Composant", r, part=card), f"line {row + 1}"))
            j.type(code)
            j.key("Tab")
            # The component's quantity comes at 1, selected: the typing replaces it.
            j.wait(lambda s, r=row: (c := s.cell("Quantité", r, part=card)) is not None
                   and c.name == "1,00" and c.focused, f"the quantity of {code} proposed")
            j.type(quantity)
            j.key("Return")
            j.wait(lambda s, r=row, q=quantity: column(s, "Quantité", card)[r] == q + ",00",
                   f"{quantity} {code}")
        j.press("RadioButton", "Forfait")
        # The kit's price is worked out from its components: 2 x 0,50 and 3 x 0,30.
        j.wait(lambda s: column(s, "Montant Tarif", card)[:2] == ["1,00", "0,90"],
               "the components' shares of the kit's price")
        save_card(j, "Fiche Articles : KIT01")
        j.wait(lambda s: column(s, "Composant", "Fiche Articles : KIT01")[:2] == ["BOUTON01",
                                                                                  "FIL01"],
               "both components kept")

    with j.step("the customer"):
        card = new_card(j, ("Données", "Tiers", "Clients"), "Fiche Clients")
        j.fill_beside("Code :", "C001", part=card)
        j.fill_beside("Raison Sociale :", "Atelier Cléo", part=card)
        save_card(j, "Fiche Clients : C001")
        close_all(j)
        assert counters(shop) == {"BOUTON01": (200, 0, 0), "FIL01": (300, 0, 0),
                                  "KIT01": (0, 0, 0)}, counters(shop)

    with j.step("an order of five kits reserves their components"):
        new_document(j, "Ventes", "Commandes", "Commandes Client", "C001", [("KIT01", "5")])
        j.wait(lambda s: cell_at(j, "P.U. HT", 0).name == "1,90", "the kit's price")
        save_and_close(j, "Commande Client N° CC 1")
        assert counters(shop) == {"BOUTON01": (200, 0, 10), "FIL01": (300, 0, 15),
                                  "KIT01": (0, 0, 5)}, counters(shop)
        assert components_of(shop, stock.CUSTOMER_ORDER) == [("BOUTON01", 10), ("FIL01", 15)]

    with j.step("the order delivered: the components go out, their reservation with it"):
        deliver_whole(j)
        delivered = {"BOUTON01": (200, 10, 0), "FIL01": (300, 15, 0), "KIT01": (0, 5, 0)}
        assert counters(shop) == delivered, counters(shop)
        assert components_of(shop, stock.DELIVERY) == [("BOUTON01", 10), ("FIL01", 15)]

    with j.step("the delivery invoiced: nothing moves again"):
        j.press("PageTab", "Bons de Livraison")
        carry(j, "Transfert en Facture")
        close_all(j)
        assert counters(shop) == delivered, counters(shop)
        assert components_of(shop, stock.INVOICE) == [("BOUTON01", 10), ("FIL01", 15)]
        sales = month_pair(shop, "BOUTON01", "Ventes")
        assert sales[0] == 10, sales

    with j.step("a rotating inventory of the buttons, counted in the morning of the sale"):
        j.menu("Stock", INVENTORY)
        j.wait_text("Choisissez le type d'inventaire :")
        j.press("Button", "Inventaire tournant (partiel)")
        preparation = "Préparation de l'inventaire tournant (partiel)"
        j.wait_window(preparation)
        j.press("Button", "Suivant >", preparation)
        j.wait_node("EditableText", None, preparation, value=TODAY.strftime("%d/%m/%Y"))
        j.press("Button", "Terminer", preparation)
        answer(j, "Confirmez-vous l'opération ?", "Oui")
        j.wait_node("Window", INVENTORY)
        j.wait(lambda s: any("checked" in n.states for n in s.find("CheckBox", "Tournant")),
               "the inventory marked rotating")
        j.click(j.wait(lambda s: s.cell("Article", 0, part=INVENTORY), "the first line"))
        j.type("BOUTON01")
        j.key("Tab")
        j.wait(lambda s: column(s, "Stock théorique", INVENTORY)[:1] == ["190,00"],
               "the stock on file")
        # Past the stock on file and the difference, which the count works out.
        j.key("Tab", "Tab", "Tab")
        j.wait(lambda s: (c := s.cell("Quantité", 0, part=INVENTORY)) is not None and c.focused,
               "the count's cell")
        j.type(COUNTED)
        j.key("Return")
        j.wait(lambda s: column(s, "Écart", INVENTORY)[:1] == ["6,00"], "the difference")

    with j.step("the inventory validated, the day's sale put back on the count"):
        j.key("ctrl+s")
        answer(j, "Voulez-vous enregistrer la pièce ?", "Oui")
        answer(j, "Voulez-vous valider définitivement l'inventaire ?", "Oui")
        day = TODAY.strftime("%d/%m/%Y")
        j.wait_text(f"Des mouvements datés du {day}, jour de l'inventaire")
        # The kit's invoice moved the buttons that day.
        j.wait_text("1 ligne(s) de pièces de ce jour")
        answer(j, "jour de l'inventaire", "Oui")
        j.wait_gone(INVENTORY)

    with j.step("the button's card: the count, the day's sale and the stock"):
        j.menu("Données", "Stock", "Articles")
        j.click(j.wait_node("Cell", "BOUTON01"), repeat=2)
        j.wait_node("Window", "Fiche Articles : BOUTON01")
        for caption, figure in (("Inventaire", "196,00"), ("Sorties", "10,00"),
                                ("Stock \nActuel", "186,00")):
            head = j.wait_node("StaticText", caption)
            j.wait(lambda s, h=head, f=figure: any(
                n.name == f and abs(n.rect[0] - h.rect[0]) < 4 and n.rect[1] > h.rect[1]
                for n in s.find("StaticText")), f"{caption!r} {figure}")

    with j.step("thread bought, then given back in part by a supplier credit note, printed"):
        card = new_card(j, ("Données", "Tiers", "Fournisseurs"), "Fiche Fournisseurs")
        j.fill_beside("Code :", "F001", part=card)
        j.fill_beside("Raison Sociale :", "Filature Gérôme", part=card)
        save_card(j, "Fiche Fournisseurs : F001")
        close_all(j)
        new_document(j, "Achats", "Factures", "Factures Fournisseur", "F001", [("FIL01", "10")])
        save_and_close(j, "Facture Fournisseur N°")
        open_list(j, "Achats", "Factures", "Factures Fournisseur")
        copy_as_credit_note(j, "Facture Fournisseur", "Avoir Fournisseur")
        # Four reels of the ten go back: the credit note keeps its line, for four.
        credit_in_part(j, "Avoir Fournisseur N° AC 2", "-10,00", "-4")
        returned = printed(j, "Avoir Fournisseur*.pdf")
        close_all(j)

    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    # The supplier credit note is headed as one, for the four reels alone.
    for wanted in ("AVOIR FOURNISSEUR", "Filature Gérôme", "FIL01 Fil de lin -4,00 0,10 -0,40",
                   "Net à payer -0,48"):
        assert wanted in returned, (wanted, returned)
    assert "FACTURE" not in returned, returned

    # The buttons start again from the count; the day's sale of ten goes out of it, and the
    # thread, not counted, keeps its movements: ten reels in, four of them back.
    assert counters(shop) == {"BOUTON01": (0, 10, 0), "FIL01": (306, 15, 0),
                              "KIT01": (0, 5, 0)}, counters(shop)
    items = {i["Code"]: i for i in shop.records("Article")}
    buttons = items["BOUTON01"]
    assert (buttons["QteInventaire"], round(buttons["ValInventaire"], 2)) == (196, 39.2), buttons
    assert buttons["PUMP"] == 0.2, buttons["PUMP"]
    assert (items["KIT01"]["TypeArticle"], items["KIT01"]["PxVenteHT"]) == (2, 1.9), items["KIT01"]
    # The month's sales as the invoice posted them; its exits as the stock shows them.
    assert month_pair(shop, "BOUTON01", "Ventes")[0] == 10, month_pair(shop, "BOUTON01", "Ventes")
    assert month_pair(shop, "BOUTON01", "Sorties")[0] == 10, month_pair(shop, "BOUTON01",
                                                                         "Sorties")
    [inventory] = [d for d in shop.records("Piece") if d["TypePiece"] == 9]
    assert (inventory["InventaireTournant"], inventory["EtatTransfert"]) == (1, 1), inventory
    counts = [(line["CodeArticle"], line["Quantite"], line["PrixRevient"])
              for line in shop.records("Ligne") if line["TypePiece"] == 9]
    assert counts == [("BOUTON01", 196, 0.2)], counts
    # The kit's two components kept on its card.
    components = [(c["CodeArticle"], c["Quantite"]) for c in shop.records("Composant")]
    assert components == [("BOUTON01", 2), ("FIL01", 3)], components

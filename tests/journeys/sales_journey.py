#!/usr/bin/env python3
"""The sales cycle on the demonstration dossier: a quote of two items typed in its grid, carried
to an order, the order delivered in part (6 of 10) from its list's tab reached by switching, the
delivery window closed by its close box, the list's whole menu on another tab reached so, then
every item's stock in the database checked against the lines posted."""
# time-out: 300
import re

from documents import close_box, enter_document, first_row_menu, menu_entry, partial_delivery
from journey import Journey
from records import Dossier
import stock

MAIN = re.compile(r"^Tarlenix\b")
DELIVERY = "Livraison partielle ou globale des commandes clients"
ITEMS = [("QUINC001", "10"), ("OUTIL009", "8")]

with Journey("sales") as j:
    with j.step("the demonstration dossier"):
        j.start()
        j.wait_window(MAIN)
        j.wait_text("Tableau de bord du")

    with j.step("a quote for Boulangerie Marchand, typed in"):
        j.menu("Ventes", "Devis")
        j.wait_node("PageTab", "Devis")
        first_row_menu(j, "Nouveau")
        enter_document(j, "C0001", ITEMS)

    with j.step("the quote saved"):
        j.key("ctrl+s")
        j.wait_text("Voulez-vous enregistrer la pièce ?")
        j.press("Button", "Oui")
        j.wait_node("Window", "Devis N° DV  1")
        j.menu("Fenêtre", "Tout fermer")
        j.wait(lambda s: not s.find("Window", "Devis N° DV  1"), "the quote's window to close")

    with j.step("the quote carried to an order"):
        j.menu("Ventes", "Devis")
        j.wait_node("PageTab", "Devis")
        first_row_menu(j, "Transférer une pièce")
        j.wait_window("Transfert en Commande Client")
        j.press("Button", "OK")
        j.wait_text("Souhaitez-vous la ou les visualiser ou modifier ?")
        j.press("Button", "Non")

    with j.step("the orders' tab, and its order delivered in part"):
        j.press("PageTab", "Commandes Client")
        partial_delivery(j, "Partielle", "Livraison partielle de la", DELIVERY,
                         "Transfert en BL", "6")

    with j.step("the delivery window closed by its close box"):
        close_box(j, DELIVERY)

    with j.step("the delivery notes' tab: the list's whole menu"):
        j.press("PageTab", "Bons de Livraison")
        first_row_menu(j)
        for entry in ("Modifier", "Nouveau", "Dupliquer", "Supprimer", "Imprimer"):
            menu_entry(j, entry)

    with j.step("quit"):
        j.key("Escape")
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    demo = Dossier(j.data_home / "tarlenix" / "Demonstration", j.source)
    codes = [item for item, _ in ITEMS]
    wrong = stock.mismatches(demo, codes)
    assert not wrong, f"stock unlike the posted lines (expected, held): {wrong}"
    held = stock.held(demo, codes)
    assert (held["QUINC001"]["QteSorties"], held["QUINC001"]["QteCdeClient"]) == (6, 4), held
    assert (held["OUTIL009"]["QteSorties"], held["OUTIL009"]["QteCdeClient"]) == (0, 8), held

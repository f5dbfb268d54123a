#!/usr/bin/env python3
"""The purchase cycle on the demonstration dossier: a supplier order of two items typed in its
grid, received in part (6 of 10) from its list, the reception window closed by its close box,
the reception carried to a supplier invoice, then every item's stock in the database checked
against the lines posted."""
# time-out: 300
import re

from documents import close_box, enter_document, first_row_menu, partial_delivery
from journey import Journey
from records import Dossier
import stock

MAIN = re.compile(r"^Tarlenix\b")
RECEPTION = "Réception partielle ou globale des commandes fournisseurs"
ITEMS = [("OUTIL009", "10"), ("PEINT017", "5")]

with Journey("purchase") as j:
    with j.step("the demonstration dossier"):
        j.start()
        j.wait_window(MAIN)
        j.wait_text("Tableau de bord du")

    with j.step("a supplier order to Outils Bertin, typed in"):
        j.menu("Achats", "Commandes")
        j.wait_node("PageTab", "Commandes Fournisseur")
        first_row_menu(j, "Nouveau")
        enter_document(j, "F0002", ITEMS)

    with j.step("the order saved"):
        j.key("ctrl+s")
        j.wait_text("Voulez-vous enregistrer la pièce ?")
        j.press("Button", "Oui")
        j.wait(lambda s: any(n.name.startswith("Commande Fournisseur N°")
                             for n in s.find("Window")), "the order's number")
        j.menu("Fenêtre", "Tout fermer")

    with j.step("the order received in part"):
        j.menu("Achats", "Commandes")
        j.wait_node("PageTab", "Commandes Fournisseur")
        partial_delivery(j, "Réception partielle", "Réception partielle de la", RECEPTION,
                         "Transfert en Bon de réception", "6")

    with j.step("the reception window closed by its close box"):
        close_box(j, RECEPTION)

    with j.step("the reception carried to a supplier invoice"):
        j.press("PageTab", "Bons de réception")
        first_row_menu(j, "Transférer une pièce")
        j.wait_window(re.compile(r"^Transfert en Facture"))
        j.press("Button", "OK")
        j.wait_text("Souhaitez-vous la ou les visualiser ou modifier ?")
        j.press("Button", "Non")

    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    demo = Dossier(j.data_home / "tarlenix" / "Demonstration", j.source)
    codes = [item for item, _ in ITEMS]
    wrong = stock.mismatches(demo, codes)
    assert not wrong, f"stock unlike the posted lines (expected, held): {wrong}"
    held = stock.held(demo, codes)
    assert (held["OUTIL009"]["QteEntrees"], held["OUTIL009"]["QteCdeFourn"]) == (6, 4), held
    assert (held["PEINT017"]["QteEntrees"], held["PEINT017"]["QteCdeFourn"]) == (0, 5), held

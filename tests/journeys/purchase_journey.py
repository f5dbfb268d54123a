#!/usr/bin/env python3
"""The purchase cycle on the demonstration dossier: a supplier order of two items typed in its
grid, received in part (6 of 10) from its list, the reception window closed by its close box,
the reception carried to a supplier invoice; after each step every item's stock in the database
is what the lines posted give, and moved as the step says."""
# time-out: 300

from documents import (MASTER_DATA_ONLY, carry, close_box, new_document, open_list,
                       partial_delivery, save_and_close, start_demonstration)
from journey import Journey
import stock

RECEPTION = "Réception partielle ou globale des commandes fournisseurs"
ITEMS = [("OUTIL009", "10"), ("PEINT017", "5")]
CODES = [item for item, _ in ITEMS]
RECEIVED = {"OUTIL009": {"QteEntrees": 6, "QteCdeFourn": 4}, "PEINT017": {"QteCdeFourn": 5}}

with Journey("purchase") as j:
    with j.step("the demonstration dossier"):
        start_demonstration(j, MASTER_DATA_ONLY)
        watch = stock.demonstration(j, CODES)

    with j.step("a supplier order to Outils Bertin, typed in"):
        new_document(j, "Achats", "Commandes", "Commandes Fournisseur", "F0002", ITEMS)

    with j.step("the order saved"):
        save_and_close(j, "Commande Fournisseur N°")
        watch.check({"OUTIL009": {"QteCdeFourn": 10}, "PEINT017": {"QteCdeFourn": 5}})

    with j.step("the order received in part"):
        open_list(j, "Achats", "Commandes", "Commandes Fournisseur")
        partial_delivery(j, "Réception partielle", "Réception partielle de la", RECEPTION,
                         "Transfert en Bon de réception", ["6"], "Qté à réceptionner",
                         "Voulez-vous rechercher les commandes client à livrer")

    with j.step("the reception window closed by its close box"):
        close_box(j, RECEPTION)
        watch.check(RECEIVED)

    with j.step("the reception carried to a supplier invoice"):
        j.press("PageTab", "Bons de réception")
        carry(j, "Transfert en Facture")
        watch.check(RECEIVED)

    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    watch.check(RECEIVED)

#!/usr/bin/env python3
"""The sales cycle on the demonstration dossier: a quote of three items typed in its grid,
carried to an order, the order delivered in part (6 of 10, the second item whole) from its
list's tab reached by switching, the delivery window closed by its close box, the delivery
invoiced, a credit note of the invoice for its first line only (the goods come back), the rest
of the order delivered; after each step every item's stock in the database is what the lines
posted give, and moved as the step says."""
# time-out: 420
from documents import (DELIVERY, MASTER_DATA_ONLY, carry, close_box, copy_as_credit_note,
                       deliver_whole, first_row_menu, menu_entry, new_document, open_list,
                       partial_delivery, row_menu, save_and_close, start_demonstration,
                       wait_document)
from journey import Journey
import stock

ITEMS = [("QUINC001", "10"), ("OUTIL009", "8"), ("PEINT017", "3")]
CODES = [item for item, _ in ITEMS]

with Journey("sales") as j:
    with j.step("the demonstration dossier"):
        start_demonstration(j, MASTER_DATA_ONLY)
        watch = stock.demonstration(j, CODES)

    with j.step("a quote for Boulangerie Marchand, typed in and saved"):
        new_document(j, "Ventes", "Devis", "Devis", "C0001", ITEMS)
        save_and_close(j, "Devis N° DV 1")
        watch.check({})

    with j.step("the quote carried to an order"):
        open_list(j, "Ventes", "Devis", "Devis")
        carry(j, "Transfert en Commande Client")
        watch.check({"QUINC001": {"QteCdeClient": 10}, "OUTIL009": {"QteCdeClient": 8},
                     "PEINT017": {"QteCdeClient": 3}})

    with j.step("the orders' tab, and its order delivered in part"):
        j.press("PageTab", "Commandes Client")
        partial_delivery(j, "Partielle", "Livraison partielle de la", DELIVERY,
                         "Transfert en BL", ["6", "8"])

    with j.step("the delivery window closed by its close box"):
        close_box(j, DELIVERY)
        delivered = {"QUINC001": {"QteSorties": 6, "QteCdeClient": 4},
                     "OUTIL009": {"QteSorties": 8}, "PEINT017": {"QteCdeClient": 3}}
        watch.check(delivered)

    with j.step("the delivery notes' tab: the list's whole menu"):
        j.press("PageTab", "Bons de Livraison")
        first_row_menu(j)
        for entry in ("Modifier", "Nouveau", "Dupliquer", "Supprimer", "Imprimer"):
            menu_entry(j, entry)
        j.key("Escape")
        j.wait(lambda s: not any(n.name.startswith("Modifier") for n in s.find("MenuItem")),
               "the menu closed")

    with j.step("the delivery invoiced"):
        carry(j, "Transfert en Facture")
        watch.check(delivered)

    with j.step("the invoice copied as a credit note"):
        j.press("PageTab", "Factures")
        copy_as_credit_note(j)
        # Listed under the invoice, it opens as a credit note.
        row_menu(j, "Modifier", row=1)
        wait_document(j, "Avoir N° FC 2")
        watch.check({"QUINC001": {"QteCdeClient": 4}, "PEINT017": {"QteCdeClient": 3}})

    with j.step("the credit note's second line deleted: only the first item comes back"):
        j.press("PageTab", "Corps")
        j.click(j.wait(lambda s: next((c for c in s.find("Cell") if c.name == "OUTIL009"), None),
                       "the line of OUTIL009"))
        j.press("Button", "Supprimer")
        j.wait(lambda s: not any(c.name == "OUTIL009" for c in s.find("Cell")),
               "the line of OUTIL009 gone")
        save_and_close(j, "Avoir N° FC 2",
                       "Enregistrer les modifications apportées à Avoir N° FC 2 ?")
        watch.check({"QUINC001": {"QteCdeClient": 4}, "OUTIL009": {"QteSorties": 8},
                     "PEINT017": {"QteCdeClient": 3}})

    with j.step("the rest of the order delivered"):
        deliver_whole(j)
        watch.check({"QUINC001": {"QteSorties": 4}, "OUTIL009": {"QteSorties": 8},
                     "PEINT017": {"QteSorties": 3}})

    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()
    watch.check({"QUINC001": {"QteSorties": 4}, "OUTIL009": {"QteSorties": 8},
                 "PEINT017": {"QteSorties": 3}})

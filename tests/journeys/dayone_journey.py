#!/usr/bin/env python3
"""A firm's first day: the program's first start, a new dossier made with the wizard for a company
whose name holds accents and an apostrophe (Escape on the way asks before dropping it), the
dossier opening by itself, then quitting and starting again: the dossier opens again and holds
what the wizard was told."""
# time-out: 280
import re
import struct

from journey import Journey
from records import Dossier

MAIN = re.compile(r"^Tarlenix\b")
WIZARD = "Création d'une Société"
COMPANY = "Droguerie L'Écluse Lefèvre"
FOLDER = "Droguerie LÉcluse Lefèvre"
OPEN = "Tarlenix - " + FOLDER
# Where the identity record keeps its texts and its capital.
IDENTITY = {"RaisonSociale": (40, 32), "Siret": (292, 20), "Ville": (180, 32),
            "ContactNom": (488, 32)}
CAPITAL_AT = 848


def text_at(record, place):
    start, size = place
    return record[start:start + size].split(b"\0")[0].decode("cp1252")


with Journey("dayone") as j:
    with j.step("first start"):
        j.start()
        j.wait_window(MAIN)

    with j.step("the wizard: the company's name"):
        j.menu("Fichier", "Nouveau...")
        j.wait_window(WIZARD)
        # The page opens at its size, the keyboard in its first field.
        j.wait_node("EditableText", "Quelle est la raison sociale de la société ?")
        j.type(COMPANY)
        j.wait_text(FOLDER, WIZARD)
        j.press("Button", "Suivant >", WIZARD)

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
        j.wait_text("Vous pouvez maintenant saisir l'adresse de la société", WIZARD)
        j.fill("Adresse :", "4 quai de l'Écluse")
        j.fill("CP / Ville :", "21000")
        # The town follows the postal code.
        j.key("Tab")
        j.type("Dijon")
        j.wait_node("EditableText", None, WIZARD, value="Dijon")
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

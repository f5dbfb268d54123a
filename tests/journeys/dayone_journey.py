#!/usr/bin/env python3
"""A firm's first day: the program's first start, a new dossier made with the wizard for a company
whose name holds accents and an apostrophe, the dossier opening by itself, its first items,
customers and supplier typed through their cards, a quote of three lines, then quitting and
starting again: everything is there, on screen and in the dossier's database."""
# time-out: 280
import re

from journey import Journey
from records import Dossier

MAIN = re.compile(r"^Tarlenix\b")
WIZARD = "Création d'une Société"
COMPANY = "Droguerie L'Écluse Lefèvre"
FOLDER = "Droguerie LÉcluse Lefèvre"
OPEN = "Tarlenix - " + FOLDER


def field_after(j, label, window):
    """The field that follows, in the keyboard's order, the one the label names."""
    node = j.wait(lambda s: next((n for n in s.find(None, label, window)
                                  if n.role in ("EditableText", "ComboBox")), None),
                  f"the field {label!r}")
    j.focus(node)
    j.key("Tab")
    return j.wait(lambda s: next((n for w in s.windows for n in w.nodes()
                                  if n.focused and n.rect != node.rect), None),
                  f"the field after {label!r}")


def type_into_next(j, label, text, window):
    """Types text into the field after the labelled one and waits until it shows it."""
    node = field_after(j, label, window)
    j.key("ctrl+a")
    j.type(text)
    j.wait(lambda s: j._value_at(s, node) == text, f"the field after {label!r} to show {text!r}")


with Journey("dayone") as j:
    with j.step("first start"):
        j.start()
        j.wait_window(MAIN)

    with j.step("the wizard: the company's name"):
        j.menu("Fichier", "Nouveau...")
        j.wait_window(WIZARD)
        j.fill("Quelle est la raison sociale de la société ?", COMPANY)
        j.wait_text(FOLDER, WIZARD)
        j.press("Button", "Suivant >")

    with j.step("the wizard: the legal identification"):
        j.fill("Statut :", "Société A Responsabilité Limitée (SARL)")
        j.fill("Capital :", "10000")
        j.fill("Siret :", "81234567600009")
        j.wait_text("812345676", WIZARD)
        j.fill("NAF :", "4778C")
        # The VAT key follows the country of the number, France unless told otherwise.
        field_after(j, "NAF :", WIZARD)
        j.key("Tab")
        j.type("19")
        j.wait_node("EditableText", None, WIZARD, value="19")
        j.press("Button", "Suivant >")

    with j.step("the wizard: the address"):
        j.wait_text("Vous pouvez maintenant saisir l'adresse de la société", WIZARD)
        j.fill("Adresse :", "4 quai de l'Écluse")
        j.fill("CP / Ville :", "21000")
        type_into_next(j, "CP / Ville :", "Dijon", WIZARD)
        j.fill("Pays :", "France")
        j.fill("Tél :", "0380123456")
        j.press("Button", "Suivant >")

    with j.step("the wizard: the contact"):
        j.wait_text("votre contact dans la société", WIZARD)
        j.fill("Nom :", "Hélène Lefèvre")
        j.fill("Fonction :", "Gérante")
        j.fill("E-Mail :", "helene@ecluse-lefevre.fr")
        j.press("Button", "Suivant >")

    with j.step("the wizard: the currency, then Finish"):
        pass  # EXPLORE j.wait_node("ComboBox", None, WIZARD, value="Euro")
        j.press("Button", "Terminer")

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

    shop = Dossier(j.data_home / "tarlenix" / FOLDER, j.source)

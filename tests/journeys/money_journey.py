#!/usr/bin/env python3
"""Money on the demonstration dossier: a bank typed through its card (the payment methods come with
every new dossier), an invoice for a customer, a cheque typed in the customer's payments window
and pointed on the invoice, the cheque remitted to the bank with its slip shown, then the dossier
read back: the cheque is stored, settles the invoice's due date and is marked remitted."""
# time-out: 300
import re
import subprocess

from journey import Journey
from records import Dossier

MAIN = re.compile(r"^Tarlenix\b")
INVOICE_TOTAL = "23,04"  # 10 x 1,92 excluding tax, at 20 %


def list_menu(j, column, entry):
    """Right-clicks the empty part of the list headed by `column` and chooses `entry`."""
    header = j.wait_node("ColumnHeader", column)
    table = j.wait(lambda s: next((t for t in s.find("Table")
                                   if t.rect[0] <= header.rect[0] < t.rect[0] + t.rect[2]
                                   and t.rect[1] <= header.rect[1] < t.rect[1] + t.rect[3]),
                                  None), f"the list headed by {column!r}")
    x, y, w, h = table.rect
    j._run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h - 40), "click", "3"])
    j.press("MenuItem", entry)


def cell_at(j, column, row):
    """The grid cell under a column header's caption on the row (from 0)."""
    def found(screen):
        headers = screen.find("ColumnHeader", column)
        if not headers:
            return None
        x = headers[0].rect[0]
        cells = sorted((n for n in screen.find("Cell") if abs(n.rect[0] - x) < 15),
                       key=lambda n: n.rect[1])
        rows = [c for c in cells if c.rect[1] > headers[0].rect[1]]
        return rows[row] if len(rows) > row else None
    return j.wait(found, f"row {row} of the column {column!r}")


def field_right_of(j, label, role=None):
    """The field on the right of a caption (a button's or a text's), on its line."""
    def found(screen):
        captions = [n for n in screen.find(role, label) if n.role != "EditableText"]
        for caption in captions:
            x, y, _, _ = caption.rect
            fields = sorted((n for n in screen.find("EditableText")
                             if abs(n.rect[1] - y) < 8 and n.rect[0] > x),
                            key=lambda n: n.rect[0])
            if fields:
                return fields[0]
        return None
    return j.wait(found, f"the field right of {label!r}")


def type_right_of(j, label, text):
    """Types text into the field on the right of a caption and waits until it shows it."""
    node = field_right_of(j, label)
    j.focus(node)
    j.key("ctrl+a")
    j.type(text)
    j.wait(lambda s: j._value_at(s, node) == text, f"the field {label!r} to show {text!r}")


def new_card(j, menu_entry, column, code, label, title):
    """A reference card made from its list: code and label typed, then saved."""
    j.menu("Données", menu_entry)
    list_menu(j, column, "Nouveau")
    j.wait_text("<Nouvelle> Fiche")
    type_right_of(j, "Code :", code)
    type_right_of(j, "Libellé :", label)
    j.key("ctrl+s")
    j.wait_text(title)
    close_all(j)


def close_all(j):
    """Every window of the dossier closed, as the Window menu does."""
    j.menu("Fenêtre", "Tout fermer")
    j.wait(lambda s: not s.find("PageTab"), "every window to close")


with Journey("money") as j:
    SLIP = j.scratch / "bordereau.pdf"
    with j.step("the demonstration dossier"):
        j.start()
        j.wait_window(MAIN)
        j.wait_text("Tableau de bord du")

    with j.step("a bank"):
        new_card(j, "Banques", "Code", "BQ1", "Banque du Rhône", "Fiche Banques : BQ1")

    with j.step("an invoice for Boulangerie Marchand"):
        j.menu("Ventes", "Factures")
        list_menu(j, "Nom", "Nouveau")
        j.focus(field_right_of(j, "Code :", "Button"))
        j.type("C0001")
        j.key("Tab")
        j.press("PageTab", "Corps")
        j.click(cell_at(j, "Article", 0))
        j.type("QUINC001")
        j.key("Tab")
        j.wait(lambda s: any(c.name == "QUINC001" for c in s.find("Cell")), "the item")
        j.key("Tab", "Tab")
        j.type("10")
        j.key("Return", "Down")
        j.key("ctrl+s")
        j.wait_text("Voulez-vous enregistrer la pièce ?")
        j.press("Button", "Oui")
        j.wait_text("Facture N° FC")
        j.wait_text(INVOICE_TOTAL)
        close_all(j)

    with j.step("a cheque typed in the customer's payments and pointed on the invoice"):
        j.menu("Opérations", "Règlements Clients")
        j.wait_text("Règlements : C0001 - Boulangerie Marchand")
        j.click(cell_at(j, "Mode", 0))
        j.type("CHQ")
        j.key("Tab", "Tab")
        j.type(INVOICE_TOTAL)
        j.key("Return")
        j.press("Button", "Insérer")
        j.wait_text("Voulez-vous pointer ce règlement avec")
        j.press("Button", "Oui")
        j.wait(lambda s: cell_at(j, "Pointage", 0).name == "1", "the cheque pointed")
        close_all(j)

    with j.step("the cheque remitted to the bank, its slip shown"):
        j.menu("Opérations", "Remise en Banque (Clients)")
        j.wait_node("ComboBox", None, value="Banque du Rhône")
        j.wait(lambda s: cell_at(j, "CodeTiers", 0).name == "C0001", "the cheque listed")
        j.press("Button", "Tout Pointer")
        j.press("Button", "Valider")
        j.wait_text("Nombre d'exemplaires :")
        j.press("Button", "Aperçu")
        j.wait_text("Bordereau de Remise en Banque")
        j.press("Button", "Enregistrer en PDF")
        j.wait(lambda s: s.window() is not None and s.window().modal, "the file dialog")
        j.key("ctrl+a")
        j.type(str(SLIP))
        j.key("Return")
        j.wait(lambda s: SLIP.exists() and SLIP.stat().st_size > 0, "the slip written as PDF")

    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    demo = Dossier(j.data_home / "tarlenix" / "Demonstration", j.source)
    cheques = [p for p in demo.records("Paiement") if p["CodeModeRegl"] == "CHQ"]
    assert [(p["CodeTiers"], round(p["Montant"], 2), p["RemisEnBanque"]) for p in cheques] == \
        [("C0001", 23.04, 1)], cheques
    due = demo.records("GEcheance")
    assert [(round(e["Montant"], 2), round(e["Regle"], 2)) for e in due] == [(23.04, 23.04)], due
    assert due[0]["NumLettrage"] == cheques[0]["NumLettrage"] != 0, (due, cheques)
    slip = subprocess.run(["pdftotext", "-layout", str(SLIP), "-"], capture_output=True,
                          text=True, check=True).stdout
    assert re.search(r"C0001\s+Boulangerie Marchand\s+CHQ\s+FC\s+1\s+23,04", slip), slip
    assert re.search(r"Total de la remise\s+23,04", slip), slip

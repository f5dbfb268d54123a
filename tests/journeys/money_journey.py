#!/usr/bin/env python3
"""Money on the demonstration dossier: a bank typed through its card with its IBAN, BIC, creditor
identifier and journal (the payment methods come with every new dossier), a customer's account
typed in lower case with its mandate, two invoices for that customer, one cheque paying the first
in full and the second in part, the cents left written off, a direct debit and a bill of exchange
typed beside it; the debit remitted in a SEPA file, the bill in its fixed-width file, a supplier's
transfer disbursed in a SEPA file, the cheque remitted with its slip shown, a third invoice left
unpaid and the dunning letters printed, and the day's invoices and payments of both sides
transferred to the accounting; then the dossier and the files read back: every payment stored
and remitted, the two first invoices settled, both SEPA files taken by the standard's schemas
with the accounts in upper case and the dates the dialogs proposed, the bills' records in their
layout with a total equal to the bill, a letter asking for the third invoice only, every entry
group of the accountant's file balanced, the write-off and the supplier's transfer in it."""
# time-out: 420
import datetime
import re
import subprocess
import time

from documents import MASTER_DATA_ONLY
from journey import Journey
from payments import (accounting_entries, close_all, field_right_of, fields_right_of, list_menu,
                      party_payments, save_through_file_dialog, text_right_of,
                      transfer_to_accounting,
                      type_into, type_right_of)
from printing import save_pdf
from records import Dossier

MAIN = re.compile(r"^Tarlenix\b")
INVOICE_TOTAL = "23,04"  # 10 x 1,92 excluding tax, at 20 %
CHEQUE = "46,01"  # the first invoice and the second but for 0,07
DEBIT = "50,00"
TRANSFER = "75,00"
BILL = "30,00"
TODAY = time.strftime("%d/%m/%Y")
# The dunning looks far enough ahead for any terms the customer has.
DUNNED_ON = (datetime.date.today() + datetime.timedelta(days=120)).strftime("%d/%m/%Y")


def column_cells(screen, column, window=None):
    """The grid cells under the first column header of that caption, top to bottom, in the given
    window or in any."""
    headers = screen.find("ColumnHeader", column, window=window)
    if not headers:
        return []
    x, y = headers[0].rect[0], headers[0].rect[1]
    return sorted((n for n in screen.find("Cell", window=window)
                   if abs(n.rect[0] - x) < 15 and n.rect[1] > y), key=lambda n: n.rect[1])


def cell_at(j, column, row, window=None):
    """The grid cell under a column header's caption on the row (from 0)."""
    def found(screen):
        rows = column_cells(screen, column, window)
        return rows[row] if len(rows) > row else None
    return j.wait(found, f"row {row} of the column {column!r}")


def type_iban(j, country, key, account):
    """The three parts of an IBAN, each in its field right of "IBAN :"."""
    for node, text in zip(fields_right_of(j, "IBAN :", 3), (country, key, account)):
        type_into(j, node, text, "IBAN :")


def type_payment(j, method, amount):
    """A payment line typed on the first empty row of the payments grid, then written by
    "Insérer"."""
    j.click(j.wait(lambda s: next((c for c in column_cells(s, "Mode") if not c.name), None),
                   "an empty row of the payments"))
    j.type(method)
    j.key("Tab", "Tab")
    j.type(amount)
    j.key("Return")
    j.press("Button", "Insérer")


def validate_kind(j, menu_entry, kind, total, dialog):
    """The remittance window of `menu_entry` on the payments of `kind`, all ticked, validated up
    to the bank file's dialog."""
    j.menu("Opérations", menu_entry)
    j.wait_node("ComboBox", None, value="Banque du Rhône")
    j.click(j.wait_node("ComboBox", None, value="Tous"))
    j.press("ListItem", kind)
    j.wait_node("ComboBox", None, value=kind)
    j.press("Button", "Tout Pointer")
    j.wait_text(total)
    j.press("Button", "Valider")
    j.wait_window(dialog)


def slip_previewed(j, path, what):
    """The slip that follows a bank file previewed once the file is written."""
    j.wait_text("Nombre d'exemplaires :")
    j.press("Button", "Aperçu")
    j.wait(lambda s: path.exists() and path.stat().st_size > 0, what)
    j.wait(lambda s: not s.find("Button", "Aperçu"), "the slip previewed")
    close_all(j)


def invoice(j, number):
    """Invoice FC<number> of ten QUINC001 for Boulangerie Marchand, saved and closed."""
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
    title = re.compile(rf"Facture N° FC\s*{number}")
    j.wait(lambda s: any(title.fullmatch(n.name or "") for n in s.find()), f"invoice FC{number}")
    j.wait_text(INVOICE_TOTAL)
    close_all(j)


def open_payments(j):
    """The payments window of the customers' list's first customer."""
    party_payments(j, "Règlements Clients", "C0001 - Boulangerie Marchand")


def pdf_text(pdf):
    """A PDF's text as laid out on its pages."""
    return subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True,
                          text=True, check=True).stdout


with Journey("money") as j:
    SLIP = j.scratch / "bordereau.pdf"
    SEPA = j.scratch / "prelevements.xml"
    TRANSFERS = j.scratch / "virements.xml"
    BILLS = j.scratch / "lcr.txt"
    ENTRIES = j.scratch / "transfert.txt"
    with j.step("the demonstration dossier"):
        j.start(env=MASTER_DATA_ONLY)
        j.wait_window(MAIN)
        j.wait_text("Tableau de bord du")

    with j.step("a bank with its IBAN, BIC and creditor identifier"):
        j.menu("Données", "Banques")
        list_menu(j, "Code", "Nouveau")
        j.wait_text("<Nouvelle> Fiche")
        type_right_of(j, "Code :", "BQ1")
        type_right_of(j, "Libellé :", "Banque du Rhône")
        j.click(j.wait_node(None, "IBAN / N° émetteur"))
        type_iban(j, "FR", "76", "30006000011234567890189")
        type_right_of(j, "BIC :", "AGRIFRPP")
        type_right_of(j, "N° émetteur :", "123456")
        type_right_of(j, "Identifiant créancier SEPA :", "FR72ZZZ123456")
        j.click(j.wait_node(None, "Comptabilité"))
        type_right_of(j, "Journal :", "BQ")
        type_right_of(j, "N° de Compte :", "512000")
        j.key("ctrl+s")
        j.wait_text("Fiche Banques : BQ1")
        close_all(j)

    with j.step("the write-off method given its loss account and its journal"):
        j.menu("Données", "Modes de Règlement")
        j.click(j.wait_node("Cell", "ECART"), repeat=2)
        j.wait_text("Fiche Modes de règlement : ECART")
        account, journal = fields_right_of(j, "Valeurs à l'encaissement :", 2)
        type_into(j, account, "658000", "the write-off's account")
        type_into(j, journal, "OD", "the write-off's journal")
        j.key("ctrl+s")
        j.wait(lambda s: not s.find("Button", "Oui"), "the method saved")
        close_all(j)

    with j.step("the customer's account typed in lower case, with its mandate"):
        j.menu("Données", "Tiers", "Clients")
        j.click(cell_at(j, "Code", 0), repeat=2)
        j.wait_text("Fiche Clients : C0001")
        j.click(j.wait_node(None, "Banque / Mode de règlement"))
        type_right_of(j, "Nom :", "Banque Postale")
        type_iban(j, "fr", "14", "2004 1010 0505 0001 3m02 606")
        type_right_of(j, "BIC :", "psstfrppxxx")
        type_right_of(j, "Référence (RUM) :", "RUM-C0001")
        j.key("ctrl+s")
        j.wait(lambda s: [j._value_at(s, n) for n in fields_right_of(j, "IBAN :", 3)]
               == ["FR", "14", "20041010050500013M02606"], "the account kept in upper case")
        j.wait(lambda s: j._value_at(s, field_right_of(j, "BIC :")) == "PSSTFRPPXXX",
               "the BIC kept in upper case")
        close_all(j)

    with j.step("two invoices for Boulangerie Marchand"):
        for number in (1, 2):
            invoice(j, number)

    with j.step("one cheque paying the first invoice in full and the second in part"):
        open_payments(j)
        type_payment(j, "CHQ", CHEQUE)
        j.wait(lambda s: cell_at(j, "Montant pièces", 0).name == CHEQUE, "the cheque written")
        j.click(cell_at(j, "Mode", 0))
        j.press("Button", "Echéances...")
        assignment = re.compile(r"^Affectation du paiement Client")
        j.wait_window(assignment)
        for pointed in ("23,04", CHEQUE):
            # In the dialog: the payments' grid behind it has a column of that caption too.
            j.click(cell_at(j, "N° pièce", 0, window=assignment))
            j.press("Button", "Pointer", window=assignment)
            j.wait(lambda s, p=pointed: text_right_of(s, "Total pointé") == p, f"{pointed} pointed")
        j.press("Button", "Fermer", window=assignment)
        j.wait_gone(assignment)
        j.wait(lambda s: cell_at(j, "Pointage", 0).name not in ("", "0"), "the cheque pointed")
        close_all(j)

    with j.step("the cents left on the second invoice written off"):
        j.menu("Opérations", "Ecart de règlements...")
        j.wait_window("Génération d'écritures d'écart")
        type_right_of(j, "Minimal :", "-1")
        type_right_of(j, "Maximal :", "1")
        j.press("Button", "OK")
        j.wait_text("Confirmez-vous l'opération ?")
        j.press("Button", "Oui")
        j.wait_text("1 compte(s)")
        j.press("Button", "OK", window="Tarlenix")
        j.wait_gone("Génération d'écritures d'écart")

    with j.step("a direct debit and a bill of exchange typed beside the cheque"):
        open_payments(j)
        type_payment(j, "PVT", DEBIT)
        j.wait_text("96,08")  # the payments' total: the cheque, the write-off and the debit
        type_payment(j, "LCR", BILL)
        j.wait_text("126,08")
        j.wait(lambda s: [c.name for c in column_cells(s, "Montant pièces")][:4]
               == [CHEQUE, "0,07", DEBIT, BILL], "the four payments written")
        close_all(j)

    with j.step("the direct debit remitted to the bank in a SEPA file"):
        validate_kind(j, "Remise en Banque (Clients)", "Prélèvement", DEBIT,
                      "Opération de Prélèvement")
        j.wait(lambda s: j._value_at(s, field_right_of(j, "Date de prélèvement")) == TODAY,
               "the debit date proposed")
        save_through_file_dialog(j, "Opération de Prélèvement", SEPA)
        slip_previewed(j, SEPA, "the SEPA file written")

    with j.step("the bill of exchange remitted in its fixed-width file"):
        validate_kind(j, "Remise en Banque (Clients)", "Lettre de change", BILL,
                      "Lettre de Change Relevé")
        save_through_file_dialog(j, "Lettre de Change Relevé", BILLS)
        slip_previewed(j, BILLS, "the bills' file written")

    with j.step("the supplier's account typed in lower case"):
        j.menu("Données", "Tiers", "Fournisseurs")
        j.click(cell_at(j, "Code", 0), repeat=2)
        j.wait_text("Fiche Fournisseurs")
        j.click(j.wait_node(None, "Banque / Mode de règlement"))
        type_right_of(j, "Nom :", "Banque Alpine")
        type_iban(j, "de", "89", "3704 0044 0532 0130 00")
        type_right_of(j, "BIC :", "cobadeffxxx")
        j.key("ctrl+s")
        j.wait(lambda s: [j._value_at(s, n) for n in fields_right_of(j, "IBAN :", 3)]
               == ["DE", "89", "370400440532013000"], "the account kept in upper case")
        close_all(j)

    with j.step("a transfer typed in the supplier's payments"):
        party_payments(j, "Règlements Fournisseurs", "")
        j.click(cell_at(j, "Mode", 0))
        j.type("VRT")
        j.key("Tab", "Tab")
        j.type(TRANSFER)
        j.key("Return")
        j.wait(lambda s: cell_at(j, "Montant pièces", 0).name == TRANSFER, "the transfer written")
        close_all(j)

    with j.step("the transfer disbursed in a SEPA file"):
        validate_kind(j, "Décaissements (Fournisseurs)", "Virement", TRANSFER,
                      "Opération de Virement")
        j.wait(lambda s: j._value_at(s, field_right_of(j, "Date du virement")) == TODAY,
               "the transfer date proposed")
        save_through_file_dialog(j, "Opération de Virement", TRANSFERS)
        slip_previewed(j, TRANSFERS, "the transfer file written")

    with j.step("the cheque remitted to the bank, its slip shown"):
        j.menu("Opérations", "Remise en Banque (Clients)")
        j.wait_node("ComboBox", None, value="Banque du Rhône")
        j.wait(lambda s: cell_at(j, "Code tiers", 0).name == "C0001", "the cheque listed")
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
        close_all(j)

    with j.step("a third invoice left unpaid, the dunning letters printed"):
        invoice(j, 3)
        j.menu("Opérations", "Relances", "Impression des relances...")
        j.wait_window("Impression des Lettres de Relance")
        date = j.wait_beside("StaticText", "Date de référence :")
        j.focus(date)
        j.key("ctrl+a")
        j.type(DUNNED_ON)
        j.key("Tab")
        save_pdf(j, "Impression des Lettres de Relance")
        letter = j.wait_file(j.temp_home, "*Relance*.pdf")

    with j.step("the day's documents and payments transferred to the accounting"):
        transfer_to_accounting(j, ("Paiements Clients", "Paiements Fournisseurs", "Ventes"),
                               ENTRIES)

    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    demo = Dossier(j.data_home / "tarlenix" / "Demonstration", j.source)
    payments = sorted((p["CodeModeRegl"], p["CodeTiers"], round(p["Montant"], 2), p["RemisEnBanque"])
                      for p in demo.records("Paiement"))
    assert [p for p in payments if p[1] == "C0001"] == [
        ("CHQ", "C0001", 46.01, 1), ("ECART", "C0001", 0.07, 0), ("LCR", "C0001", 30.0, 1),
        ("PVT", "C0001", 50.0, 1)], payments
    assert [(p[0], p[2], p[3]) for p in payments if p[1] != "C0001"] == [("VRT", 75.0, 1)], \
        payments
    cheques = [p for p in demo.records("Paiement") if p["CodeModeRegl"] == "CHQ"]
    # The first two invoices settled, by the cheque and the write-off; the third still due.
    due = demo.records("GEcheance")
    assert [(round(e["Montant"], 2), round(e["Regle"], 2)) for e in due] == [
        (23.04, 23.04), (23.04, 23.04), (23.04, 0)], due
    assert due[0]["NumLettrage"] == cheques[0]["NumLettrage"] != 0, (due, cheques)
    slip = pdf_text(SLIP)
    assert re.search(r"C0001\s+Boulangerie Marchand\s+CHQ\b.*46,01", slip), slip
    assert re.search(r"Total de la remise\s+46,01", slip), slip
    # The letter asks for the third invoice alone: the settled ones never reach it.
    dunning = pdf_text(letter)
    assert "Boulangerie Marchand" in dunning and re.search(r"\b3\b.*23,04", dunning), dunning
    assert not re.search(r"FC\s*[12]\b", dunning), dunning
    # The bank's own schema takes the file: the account in upper case, the mandate as typed, the
    # date the dialog proposed.
    schema = j.source / "tests" / "data" / "sepa" / "iso" / "pain.008.001.02.xsd"
    subprocess.run(["xmllint", "--noout", "--schema", str(schema), str(SEPA)], check=True,
                   capture_output=True)
    sepa = SEPA.read_text(encoding="utf-8")
    for expected in ("<NbOfTxs>1</NbOfTxs>", "<IBAN>FR1420041010050500013M02606</IBAN>",
                     "<BIC>PSSTFRPPXXX</BIC>",
                     "<MndtId>RUM-C0001</MndtId>", "<InstdAmt Ccy=\"EUR\">50.00</InstdAmt>",
                     "<ReqdColltnDt>" + time.strftime("%Y-%m-%d") + "</ReqdColltnDt>",
                     "<IBAN>FR7630006000011234567890189</IBAN>", "FR72ZZZ123456"):
        assert expected in sepa, (expected, sepa)
    schema = j.source / "tests" / "data" / "sepa" / "iso" / "pain.001.001.03.xsd"
    subprocess.run(["xmllint", "--noout", "--schema", str(schema), str(TRANSFERS)], check=True,
                   capture_output=True)
    transfers = TRANSFERS.read_text(encoding="utf-8")
    for expected in ("<IBAN>DE89370400440532013000</IBAN>", "<BIC>COBADEFFXXX</BIC>",
                     "<InstdAmt Ccy=\"EUR\">75.00</InstdAmt>",
                     "<ReqdExctnDt>" + time.strftime("%Y-%m-%d") + "</ReqdExctnDt>",
                     "<IBAN>FR7630006000011234567890189</IBAN>"):
        assert expected in transfers, (expected, transfers)
    # The bills' file: a header, the bill and a total of 160 characters each, the bill drawn on
    # the customer's French account, the total that of the bill.
    bills = BILLS.read_bytes().decode("ascii")
    records = [bills[i:i + 160] for i in range(0, len(bills), 160)]
    assert len(bills) == 3 * 160 and [r[:4] for r in records] == ["0360", "0660", "0860"], bills
    assert records[1][81:102] == "20041" + "01005" + "0500013M026", records[1]
    assert records[1][102:114] == records[2][102:114] == "000000003000", records
    # The accountant's file: every invoice, remittance and write-off balances to the cent; the
    # write-off credits the customer's account, the supplier's transfer debits the supplier's.
    balances, entries = {}, []
    for fields in accounting_entries(ENTRIES):
        cents = round(float(fields[7]) * 100)
        entries.append((fields[3], cents, fields[8]))
        balances[fields[6]] = balances.get(fields[6], 0) + (cents if fields[8] == "D" else -cents)
    assert {"FC1", "FC2", "FC3", "RE1", "RE2", "RE3"} <= set(balances), balances
    assert all(v == 0 for v in balances.values()), balances
    assert ("41C0001", 7, "C") in entries, entries
    assert any(a.startswith("40") and c == 7500 and d == "D" for a, c, d in entries), entries

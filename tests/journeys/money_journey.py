#!/usr/bin/env python3
"""Money on the demonstration dossier: a bank typed through its card with its IBAN, BIC, creditor
identifier and journal (the payment methods come with every new dossier), a customer's account
typed in lower case with its mandate, an invoice for that customer, a cheque typed in the
customer's payments window and pointed on the invoice, a direct debit and a bill of exchange typed
beside it; the debit remitted in a SEPA file, the bill in its fixed-width file, a supplier's
transfer disbursed in a SEPA file, the cheque remitted with its slip shown, and the day's invoices
and payments transferred to the accounting; then the dossier and the files read back: every
payment stored and remitted, the invoice settled, both SEPA files taken by the standard's schemas
with the accounts in upper case and the dates the dialogs proposed, the bills' records in their
layout with a total equal to the bill, every entry group of the accountant's file balanced."""
# time-out: 420
import csv
import re
import subprocess
import time

from documents import cell_at
from journey import Journey
from payments import (cheque_pointed, cheque_remitted, close_all, field_right_of,
                      fields_right_of, list_menu, new_bank, type_into, type_payment,
                      type_right_of)
from records import Dossier

MAIN = re.compile(r"^Tarlenix\b")
INVOICE_TOTAL = "23,04"  # 10 x 1,92 excluding tax, at 20 %
DEBIT = "50,00"
TRANSFER = "75,00"
BILL = "30,00"
TODAY = time.strftime("%d/%m/%Y")


def type_iban(j, country, key, account):
    """The three parts of an IBAN, each in its field right of "IBAN :"."""
    for node, text in zip(fields_right_of(j, "IBAN :", 3), (country, key, account)):
        type_into(j, node, text, "IBAN :")


def save_through_file_dialog(j, dialog, path):
    """OK pressed in `dialog`, then `path` given to the file dialog that follows it."""
    j.press("Button", "OK")
    j.wait(lambda s: s.window() is not None and s.window().modal
           and s.window().title != dialog, "the file dialog")
    j.key("ctrl+a")
    j.type(str(path))
    j.key("Return")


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


with Journey("money") as j:
    SLIP = j.scratch / "bordereau.pdf"
    SEPA = j.scratch / "prelevements.xml"
    TRANSFERS = j.scratch / "virements.xml"
    BILLS = j.scratch / "lcr.txt"
    ENTRIES = j.scratch / "transfert.txt"
    with j.step("the demonstration dossier"):
        j.start()
        j.wait_window(MAIN)
        j.wait_text("Tableau de bord du")

    with j.step("a bank with its IBAN, BIC and creditor identifier"):
        new_bank(j, "BQ1", "Banque du Rhône")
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
        close_all(j)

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
        cheque_pointed(j, INVOICE_TOTAL)

    with j.step("a direct debit typed beside the cheque"):
        type_payment(j, 1, "PVT", DEBIT)
        j.wait_text("73,04")  # the payments' total: the cheque and the debit
        j.wait(lambda s: cell_at(j, "Montant pièces", 1).name == DEBIT, "the debit written")

    with j.step("a bill of exchange typed beside them"):
        type_payment(j, 2, "LCR", BILL)
        j.wait_text("103,04")
        j.wait(lambda s: cell_at(j, "Montant pièces", 2).name == BILL, "the bill written")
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
        j.menu("Opérations", "Règlements Fournisseurs")
        j.wait_text("Règlements : ")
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
        cheque_remitted(j, "Banque du Rhône")
        j.press("Button", "Aperçu")
        j.wait_text("Bordereau de Remise en Banque")
        j.press("Button", "Enregistrer en PDF")
        j.wait(lambda s: s.window() is not None and s.window().modal, "the file dialog")
        j.key("ctrl+a")
        j.type(str(SLIP))
        j.key("Return")
        j.wait(lambda s: SLIP.exists() and SLIP.stat().st_size > 0, "the slip written as PDF")

    with j.step("the day's documents and payments transferred to the accounting"):
        j.menu("Opérations", "Transfert en Comptabilité", "QVX Sorbane...")
        transfer = "Transfert des pièces vers QVX Sorbane"
        j.wait_window(transfer)
        j.wait_node("ComboBox", None, value="Aujourd'hui")
        # The dialog's own boxes: the navigation panel behind it has a "Ventes" section too.
        sides = ("Paiements Clients", "Ventes")
        for side in sides:
            j.press("CheckBox", side, window=transfer)
            j.wait(lambda s, side=side: any("checked" in n.states
                                            for n in s.find("CheckBox", side, window=transfer)),
                   f"{side} ticked")
        save_through_file_dialog(j, transfer, ENTRIES)
        j.wait_text("écritures générées")
        j.key("Return")
        j.wait(lambda s: ENTRIES.exists() and ENTRIES.stat().st_size > 0, "the entries written")
        j.wait_gone(transfer)

    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    demo = Dossier(j.data_home / "tarlenix" / "Demonstration", j.source)
    payments = sorted((p["CodeModeRegl"], p["CodeTiers"], round(p["Montant"], 2), p["RemisEnBanque"])
                      for p in demo.records("Paiement"))
    assert [p for p in payments if p[1] == "C0001"] == [
        ("CHQ", "C0001", 23.04, 1), ("LCR", "C0001", 30.0, 1), ("PVT", "C0001", 50.0, 1)], payments
    assert [(p[0], p[2], p[3]) for p in payments if p[1] != "C0001"] == [("VRT", 75.0, 1)], \
        payments
    cheques = [p for p in demo.records("Paiement") if p["CodeModeRegl"] == "CHQ"]
    due = demo.records("GEcheance")
    assert [(round(e["Montant"], 2), round(e["Regle"], 2)) for e in due] == [(23.04, 23.04)], due
    assert due[0]["NumLettrage"] == cheques[0]["NumLettrage"] != 0, (due, cheques)
    slip = subprocess.run(["pdftotext", "-layout", str(SLIP), "-"], capture_output=True,
                          text=True, check=True).stdout
    assert re.search(r"C0001\s+Boulangerie Marchand\s+CHQ\s+FC\s+1\s+23,04", slip), slip
    assert re.search(r"Total de la remise\s+23,04", slip), slip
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
    # The accountant's file: every remittance, and every document it carries, balances to the
    # cent.
    balances = {}
    for line in ENTRIES.read_bytes().decode("cp1252").split("\r\n")[2:]:
        fields = next(csv.reader([line])) if line else []
        if len(fields) == 11:
            cents = round(float(fields[7]) * 100)
            balances[fields[6]] = balances.get(fields[6], 0) + (cents if fields[8] == "D" else -cents)
    assert {"FC1", "RE1", "RE2", "RE3"} <= set(balances), balances
    assert all(v == 0 for v in balances.values()), balances

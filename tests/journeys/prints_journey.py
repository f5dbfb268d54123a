#!/usr/bin/env python3
"""What the demonstration firm sends out, printed to PDF through the program's own dialogs and
read back: an invoice, a dunning letter, a statement and customer labels carry the firm's and
the customer's addresses with postcode and town, the firm's legal identifiers, and every
sentence whole on the page; the invoice's window previews it from the Edit menu; the cheque that
pays the invoice, remitted to a bank, is on the remittance's slip and on the bank remittance sheet
with its total."""
# time-out: 240
import re
import shutil
import subprocess

from documents import MASTER_DATA_ONLY
from journey import Journey, JourneyFailed
from payments import cheque_pointed, cheque_remitted, close_all, new_bank
from printing import save_pdf

MAIN = re.compile(r"^Tarlenix\b")
FIRM = ["14 rue de la République", "69002 Lyon", "Tél. 04 78 42 10 10"]
LEGAL = ["SARL au capital de 10 000,00 EUR", "SIRET 81234567600009",
         "N° TVA intracommunautaire FR19812345676", "Code NAF 4752A"]
CUSTOMER = ["Boulangerie Marchand", "3 place de l'Eglise", r"69002 +Lyon"]


def read_back(pdf):
    """The PDF's text as laid out on the page, and its words outside the page."""
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True,
                          text=True, check=True).stdout
    html = subprocess.run(["pdftotext", "-bbox", str(pdf), "-"], capture_output=True,
                          text=True, check=True).stdout
    outside = []
    for page in re.finditer(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', html, re.S):
        width, height = float(page[1]), float(page[2])
        for word in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                                r'yMax="([\d.]+)">([^<]*)</word>', page[3]):
            if float(word[3]) > width or float(word[4]) > height:
                outside.append(word[5])
    return text, outside


def check(pdf, *expected):
    text, outside = read_back(pdf)
    flat = re.sub(r"\s+", " ", text)
    for wanted in expected:
        if not re.search(wanted, flat):
            raise JourneyFailed(f"{pdf.name}: no {wanted!r} in\n{text}")
    if outside:
        raise JourneyFailed(f"{pdf.name}: words outside the page: {outside}")
    return flat


def first_cell(screen, row):
    """The first cell of the grid's line `row` (from 0), once the grid has that line."""
    cells = screen.find("Cell")
    lines = sorted({cell.rect[1] for cell in cells})
    if row >= len(lines):
        return None
    return min((c for c in cells if c.rect[1] == lines[row]), key=lambda c: c.rect[0])


with Journey("prints") as j:
    if shutil.which("pdftotext") is None:
        raise JourneyFailed("pdftotext is missing: run `make deps`")
    with j.step("first start on the demonstration dossier"):
        j.start(env=MASTER_DATA_ONLY)
        j.wait_window("Tarlenix - Demonstration")
    with j.step("a new invoice for the bakery"):
        j.key("ctrl+a")
        j.wait_window("Tarlenix")
        j.press("Button", "Facture")
        j.wait_text("Nouvelle Facture")
        code = j.wait_beside("Button", "Code :")
        j.focus(code)
        j.type("C0001")
        j.key("Tab")
        j.wait_text("Boulangerie Marchand")
    with j.step("two lines"):
        j.press("PageTab", "Corps")
        for row, (item, quantity, name) in enumerate((("QUINC001", "3", "Quincaillerie Standard"),
                                                       ("PEINT017", "2", "Peinture Standard"))):
            j.click(j.wait(lambda s, row=row: first_cell(s, row), f"line {row + 1} of the grid"))
            j.type(item)
            j.key("Tab")
            j.wait_text(name)
            j.key("Tab", "Tab")
            j.type(quantity)
            j.key("Tab")
    with j.step("the invoice to PDF"):
        j.key("ctrl+p")
        j.wait_window("Impression des pièces")
        save_pdf(j, "Impression des pièces")
        invoice = j.wait_file(j.temp_home, "Facture*.pdf")
        flat = check(invoice, *FIRM, *CUSTOMER, *LEGAL, "FACTURE", "QUINC001", "PEINT017",
                     "Net à payer", r"Pas d'escompte pour paiement anticipé\.")
        due = re.search(r"Net à payer (\d+,\d\d)", flat)
        if due is None:
            raise JourneyFailed(f"no amount after Net à payer in {flat}")
        due = due[1]
    with j.step("the invoice's preview"):
        j.menu("Edition", "Aperçu avant impression")
        j.wait_text("Page 1 / 1")
    with j.step("the dunning letter a month later"):
        j.menu("Opérations", "Relances", "Impression des relances...")
        j.wait_window("Impression des Lettres de Relance")
        date = j.wait_beside("StaticText", "Date de référence :")
        j.focus(date)
        j.key("ctrl+a")
        j.type("31/01/2027")
        j.key("Tab")
        save_pdf(j, "Impression des Lettres de Relance")
        letter = j.wait_file(j.temp_home, "*Relance*.pdf")
        check(letter, *FIRM, *CUSTOMER, *LEGAL, "Premier rappel",
              r"Nous vous remercions de bien vouloir en régler le montant\.",
              r"l'expression de nos salutations distinguées\.")
    with j.step("the customer's statement"):
        j.menu("Impressions", "Relevés de factures...")
        j.wait_window("Impression des relevés de factures")
        save_pdf(j, "Impression des relevés de factures")
        statement = j.wait_file(j.temp_home, "*relev*.pdf")
        check(statement, *FIRM, *CUSTOMER, *LEGAL, "Relevé de factures")
    with j.step("customer labels"):
        j.menu("Impressions", "Etiquettes", "Clients...")
        labels_dialog = re.compile("tiquettes")
        j.wait_window(labels_dialog)
        title = j.screen().window().title
        save_pdf(j, title)
        labels = j.wait_file(j.temp_home, "*tiquettes*.pdf")
        check(labels, *CUSTOMER, "Garage des Alpes", "118 route de Grenoble", r"38500 +Voiron")
    with j.step("a bank for the remittances"):
        close_all(j)
        new_bank(j, "BQ1", "Banque du Rhône")
        j.key("ctrl+s")
        j.wait_text("Fiche Banques : BQ1")
        close_all(j)
    with j.step("the invoice paid by cheque, the cheque remitted with its slip"):
        cheque_pointed(j, due)
        close_all(j)
        cheque_remitted(j, "Banque du Rhône")
        save_pdf(j, j.screen().window().title)
        slip = j.wait_file(j.temp_home, "Bordereau*.pdf")
        check(slip, "Bordereau de remise en banque", "Banque du Rhône",
              rf"C0001 Boulangerie Marchand CHQ FC +1 {due}", rf"Total de la remise {due}")
        # The sheet of the next step is written under the same name.
        slip.unlink()
        close_all(j)
    with j.step("the bank remittance sheet"):
        j.menu("Impressions", "Bordereaux de remise en banque...")
        j.wait_window("Impression Bordereau de Remise en Banque")
        save_pdf(j, "Impression Bordereau de Remise en Banque")
        sheet = j.wait_file(j.temp_home, "*Bordereau*.pdf")
        check(sheet, "Bordereau de remise en banque", "Banque du Rhône", r"N° RE +1",
              rf"C0001 Boulangerie Marchand CHQ FC +1 {due}", rf"Total de la remise {due}",
              rf"CHQ Chèque 1 paiement\(s\) {due}")
    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

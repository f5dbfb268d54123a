#!/usr/bin/env python3
"""A firm selling abroad, in a new dossier made with the wizard for a company whose name holds
accents and an apostrophe: a rate for the Swiss franc, a German customer under the intra-EU
regime with its VAT number and a Swiss customer invoiced in francs, both through their cards;
an order of the German customer with a down payment marked as such and its deposit invoice
generated, the order delivered, the delivery invoiced, the invoice copied as a credit note and
given back in part; an invoice of the Swiss customer; both invoices and the credit note
printed to PDF and read back (the buyer's VAT number, the country, the exemption of an intra-EU
sale and of an export, the currency named in the amount in words, the down payment taken off
before the net to pay, the credit note's heading and its part alone), the day's sales
transferred to the accounting, the francs' invoice in euros at its rate; then the dossier read
back once the program has quit."""
import re
import time

import stock
from cards import new_card, save_card
from documents import (carry, cell_at, copy_as_credit_note, credit_in_part, deliver_whole,
                       new_document, open_list, row_menu, start_demonstration, wait_document)
from journey import Journey, JourneyFailed
from payments import (accounting_entries, close_all, text_right_of,
                      transfer_to_accounting, type_into)
from printing import printed
from records import Dossier
from wizard import WIZARD, address_page, company_page

COMPANY = "L'Atelier Bérénice Müller"
FOLDER = "LAtelier Bérénice Müller"
TODAY = time.strftime("%d/%m/%Y")
# Code, name, street, postcode, town, country, VAT regime, VAT number, currency.
GERMAN = ("DE001", "Müller Stoffe GmbH", "Hauptstrasse 12", "10115", "Berlin", "ALLEMAGNE",
          "U.E.", "DE123456789", None)
SWISS = ("CH001", "Horlogerie Zürcher SA", "Bahnhofstrasse 5", "8001", "Zürich", "SUISSE",
         "International", None, "Franc suisse")
# A franc is worth 1 / 0,95 euro: the item's 50,00 EUR is sold 47,50 CHF.
RATE = "0,95"


def in_group(screen, group, part):
    """The field inside the frame captioned `group` (its caption stands above it)."""
    for frame in screen.find("Grouping", group, part=part):
        x, y, w, h = frame.rect
        for node in screen.find("EditableText", part=part):
            if x <= node.center[0] <= x + w and y <= node.center[1] <= y + h:
                return node
    return None


def customer(j, code, name, street, postcode, town, country, regime, vat, currency):
    """A customer abroad through its card: its address with the country chosen before the
    postcode (no French town is looked for), its VAT regime, VAT number and currency."""
    card = new_card(j, ("Données", "Tiers", "Clients"), "Fiche Clients")
    j.fill_beside("Code :", code, part=card)
    j.fill_beside("Raison Sociale :", name, part=card)
    j.fill_beside("Adresse :", street, part=card)
    # The country's list opens on the click; its first letters find the country.
    j.click(j.wait(lambda s: s.beside("Pays :", part=card), "the country"))
    j.wait(lambda s: s.find("ListItem", "FRANCE"), "the list of countries")
    j.type(country)
    j.wait(lambda s: any("selected" in n.states for n in s.find("ListItem", country)),
           f"{country} found in the list")
    j.key("Return")
    j.fill_beside("Code Postal  :", postcode, part=card)
    j.key("Tab")
    j.fill_beside("Ville :", town, part=card)
    j.key("Tab")
    j.wait(lambda s: (f := s.beside("Pays :", part=card)) is not None and f.value == country,
           f"the country {country!r} kept")
    j.click(j.wait_node("TreeItem", "Vente"))
    j.press("RadioButton", regime)
    j.wait(lambda s: any("checked" in n.states for n in s.find("RadioButton", regime, part=card)),
           f"the regime {regime!r} chosen")
    if vat is not None:
        field = j.wait(lambda s: in_group(s, "N° TVA intra-communautaire :", card),
                       "the VAT number's field")
        type_into(j, field, vat, "N° TVA intra-communautaire")
    if currency is not None:
        j.click(j.wait(lambda s: s.beside("Devise :", part=card), "the currency"))
        j.press("ListItem", currency)
        j.wait(lambda s: (f := s.beside("Devise :", part=card)) is not None
               and f.value == currency, f"the currency {currency!r} chosen")
    save_card(j, f"Fiche Clients : {code}")


def shows(text, *wanted, absent=()):
    for pattern in wanted:
        if not re.search(pattern, text):
            raise JourneyFailed(f"no {pattern!r} in {text}")
    for pattern in absent:
        if re.search(pattern, text):
            raise JourneyFailed(f"{pattern!r} in {text}")


with Journey("foreign") as j:
    ENTRIES = j.scratch / "transfert.txt"
    with j.step("first start"):
        start_demonstration(j)

    with j.step("the wizard: the company, its legal identity and its address"):
        company_page(j, COMPANY, FOLDER)
        j.fill("Statut :", "Société A Responsabilité Limitée (SARL)")
        j.fill("Capital :", "8000")
        j.fill("Ville du RCS :", "Strasbourg")
        j.fill("Siret :", "81234567600009")
        j.key("Tab", "Tab", "Tab")
        j.type("19")
        j.wait_node("EditableText", None, WIZARD, value="19")
        j.press("Button", "Suivant >", WIZARD)
        address_page(j, "7 rue des Tanneurs", "67000", "Strasbourg")
        j.press("Button", "Suivant >", WIZARD)
        j.wait_text("votre contact dans la société", WIZARD)
        j.press("Button", "Suivant >", WIZARD)
        j.wait_text("Devise du dossier", WIZARD)
        j.press("Button", "Terminer", WIZARD)
        j.wait_gone(WIZARD)
        j.wait_window("Tarlenix - " + FOLDER)

    with j.step("a rate for the Swiss franc"):
        j.menu("Données", "Devises")
        j.click(j.wait_node("Cell", "CHF"), repeat=2)
        card = re.compile(r"^Fiche devise : CHF")  # " *" once changed
        j.wait(lambda s: s.find("Window", part=card), "the currency's card")
        j.fill_beside("Du :", TODAY, part=card)
        j.fill_beside("Valeur :", RATE, part=card)
        j.key("Tab", "ctrl+s")
        j.wait(lambda s: s.cell("Taux", 0, part=card) is not None
               and s.cell("Taux", 0, part=card).name == RATE, "the rate in the history")

    with j.step("the German customer under the intra-EU regime"):
        customer(j, *GERMAN)

    with j.step("the Swiss customer in francs"):
        customer(j, *SWISS)

    with j.step("the item"):
        card = new_card(j, ("Données", "Stock", "Articles"), "Fiche Articles")
        j.fill_beside("Code :", "SAC01", part=card)
        j.fill_beside("Désignation :", "Sac en cuir tressé", part=card)
        j.fill_cell("Prix de vente HT", 0, "50,00", part=card)
        save_card(j, "Fiche Articles : SAC01")
        close_all(j)

    with j.step("an order of the German customer, both its addresses abroad"):
        new_document(j, "Ventes", "Commandes", "Commandes Client", GERMAN[0], [("SAC01", "5")])
        j.wait_text("250,00")
        j.press("PageTab", "Entête")
        j.wait(lambda s: len(s.find("ComboBox", None, value="ALLEMAGNE")) == 2,
               "the billing and delivery addresses in Germany")
        j.wait_node("EditableText", None, value="Berlin")

    with j.step("a down payment on the order, its deposit invoice generated"):
        j.press("PageTab", "Règlements")
        j.click(cell_at(j, "Mode", 0))
        j.type("VRT")
        j.key("Tab", "Tab")
        j.type("100")
        j.key("Return")
        j.wait(lambda s: cell_at(j, "Montant pièces", 0).name == "100,00", "the payment typed")
        j.click(cell_at(j, "Acompte", 0), repeat=2)
        j.type("1")
        j.key("Return")
        j.wait(lambda s: cell_at(j, "Acompte", 0).name == "1", "the payment marked a deposit")
        j.key("ctrl+s")
        j.wait_text("Voulez-vous enregistrer la pièce ?")
        j.press("Button", "Oui")
        deposits = "Générer des factures d'acomptes"
        j.wait_window(deposits)
        j.wait_text("VRT Virement : 100,00", deposits)
        j.press("Button", "OK", deposits)
        j.wait_gone(deposits)
        wait_document(j, "Commande Client N° CC 1")
        j.wait(lambda s: text_right_of(s, "Déduction Acomptes HT :") == "100,00",
               "the deposit deducted")
        j.wait(lambda s: text_right_of(s, "Net HT :") == "150,00", "the net less the deposit")
        close_all(j)

    with j.step("the order delivered"):
        deliver_whole(j)

    with j.step("the delivery invoiced, the invoice printed"):
        j.press("PageTab", "Bons de Livraison")
        carry(j, "Transfert en Facture")
        j.press("PageTab", "Factures")
        row_menu(j, "Modifier")
        wait_document(j, "Facture N° FC 1")
        german = printed(j, "Facture*FC*1.pdf")
        close_all(j)

    with j.step("the invoice copied as a credit note, given back in part, printed"):
        open_list(j, "Ventes", "Factures", "Factures")
        copy_as_credit_note(j)
        # Two bags of the five come back: the credit note keeps its line, for two.
        credit_in_part(j, "Avoir N° FC 2", "-5,00", "-2")
        credit = printed(j, "Avoir*FC*2.pdf")
        close_all(j)

    with j.step("an invoice in francs for the Swiss customer, printed"):
        new_document(j, "Ventes", "Factures", "Factures", SWISS[0], [("SAC01", "2")])
        j.wait(lambda s: cell_at(j, "P.U. HT", 0).name == "47,50", "the price in francs")
        j.key("ctrl+s")
        j.wait_text("Voulez-vous enregistrer la pièce ?")
        j.press("Button", "Oui")
        wait_document(j, "Facture N° FC 3 en Franc suisse")
        swiss = printed(j, "Facture*FC*3.pdf")
        close_all(j)

    with j.step("the day's sales transferred to the accounting"):
        transfer_to_accounting(j, ("Ventes",), ENTRIES)

    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

    # The intra-EU invoice: the buyer's VAT number and country, the exemption of a delivery to
    # another member state, the down payment taken off the total, the net to pay in words.
    shows(german, r"Müller Stoffe GmbH Hauptstrasse 12 10115 Berlin ALLEMAGNE",
          r"N° TVA intracommunautaire : DE123456789",
          r"Exonération de TVA, article 262 ter I du CGI : livraison intracommunautaire",
          r"Total TTC 250,00 .*Déjà réglé 100,00 Net à payer 150,00",
          r"Arrêté à la somme de : cent cinquante euros", r"RCS Strasbourg 812 345 676")
    # The export: its currency, the country, the export's exemption, the amount in words naming
    # the francs; no VAT number of a buyer who has none.
    shows(swiss, r"Devise : Franc suisse \(CHF\)", r"8001 Zürich SUISSE",
          r"Exonération de TVA, article 262 I du CGI : exportation hors de l'Union européenne",
          r"Net à payer 95,00", r"Arrêté à la somme de : quatre-vingt-quinze francs suisses",
          absent=[r"N° TVA intracommunautaire :", r"Déjà réglé"])

    # The credit note of part of an invoice whose order had a deposit: headed as a credit note,
    # for the two bags alone, the deposit left to the invoice it was taken off; the buyer's VAT
    # number and the exemption as on the invoice.
    shows(credit, r"Müller AVOIR ", r"Numéro : FC 2",
          r"SAC01 Sac en cuir tressé -2,00 50,00 -100,00", r"Net à payer -100,00",
          r"N° TVA intracommunautaire : DE123456789", r"livraison intracommunautaire",
          absent=[r"FACTURE", r"Déjà réglé"])

    # The accountant's ledger is in euros: the francs' invoice at its rate, each invoice and
    # the credit note balanced, the German invoice's deposit on its own account.
    entries = accounting_entries(ENTRIES)
    balances = {}
    for fields in entries:
        cents = round(float(fields[7]) * 100)
        balances[fields[6]] = balances.get(fields[6], 0) + (cents if fields[8] == "D" else -cents)
    assert balances == {"FC1": 0, "FC2": 0, "FC3": 0}, (balances, entries)
    swiss_entries = sorted((f[3], f[7].strip(), f[8]) for f in entries if f[6] == "FC3")
    assert swiss_entries == [("41CH001", "100.00", "D"), ("70", "100.00", "C")], entries
    german_entries = sorted((f[3], f[7].strip(), f[8]) for f in entries if f[6] == "FC1")
    assert german_entries == [("41DE001", "150.00", "D"), ("487", "100.00", "D"),
                              ("70", "250.00", "C")], entries

    shop = Dossier(j.data_home / "tarlenix" / FOLDER, j.source)
    customers = {c["sCliCode"]: c for c in shop.records("Client")}
    stored = {code: (c["RegimeTaxe"], c["NumTVAIntra"], c["CodeDevise"], c["PaysFact"],
                     c["PaysLiv"], c["CodePostalFact"], c["VilleFact"], c["CodePostalLiv"],
                     c["VilleLiv"]) for code, c in customers.items()}
    assert stored == {"DE001": (1, "DE123456789", "EUR", 276, 276, "10115", "Berlin", "10115",
                                "Berlin"),
                      "CH001": (2, "", "CHF", 756, 756, "8001", "Zürich", "8001", "Zürich")}, \
        stored
    documents = {(d["Prefixe"], d["Numero"]): d for d in shop.records("Piece")}
    figures = {key: (d["TypePiece"], d["CodeDevise"], round(d["TotalHT"], 2),
                     round(d["AcomptesHT"], 2), round(d["NetAPayer"], 2))
               for key, d in documents.items()}
    assert figures == {("CC", 1): (21, "EUR", 250.0, 100.0, 150.0),
                       ("FA", 1): (19, "EUR", 100.0, 0.0, 100.0),
                       ("BL", 1): (22, "EUR", 250.0, 100.0, 150.0),
                       ("FC", 1): (23, "EUR", 250.0, 100.0, 150.0),
                       ("FC", 2): (23, "EUR", -100.0, 0.0, -100.0),
                       ("FC", 3): (23, "CHF", 95.0, 0.0, 95.0)}, figures
    assert documents[("FC", 3)]["TauxDevise"] == 0.95, documents[("FC", 3)]
    # The order keeps its net excluding tax less the deposit, as its payments page showed it.
    assert documents[("CC", 1)]["NetFinancierHTHorsAcomptes"] == 150.0, documents[("CC", 1)]
    # The deposit invoice and the down payment that produced it point to each other, and to
    # the order.
    deposit = documents[("FA", 1)]
    assert (deposit["TypePieceSuite"], deposit["PrefixeSuite"], deposit["NumeroSuite"]) == (
        21, "CC", 1), deposit
    payments = [(p["CodeModeRegl"], round(p["Montant"], 2), p["Acompte"], p["PrefixeAcompte"],
                 p["NumeroAcompte"], p["IdPaiement"]) for p in shop.records("Paiement")]
    assert [p[:5] for p in payments] == [("VRT", 100.0, 1, "FA", 1)], payments
    assert deposit["IdPaiementAcompte"] == payments[0][5], (deposit, payments)
    # Five delivered and invoiced, two given back by the credit note, two sold to Switzerland.
    wrong = stock.mismatches(shop, ["SAC01"])
    assert not wrong, wrong
    assert stock.held(shop, ["SAC01"])["SAC01"]["QteSorties"] == 5, stock.held(shop, ["SAC01"])

#!/usr/bin/env python3
"""Writes the document report models shipped in resources/models/: one model per document
family (sales, purchase and stock kinds, with and without tax), all on one French business
layout. Run it after changing the layout; the models it writes are committed."""
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'resources', 'models')

# (file, family, title, priced, tax-included)
SALES = 'Pieces de Vente!'
PURCHASE = "Pieces d'achat!"
STOCK = 'Pieces de stock!'
FAMILIES = []
for word, title, priced in [('Devis ', 'DEVIS', True), ('Commande ', 'COMMANDE', True),
                            ('BL ', 'BON DE LIVRAISON', False), ('Facture ', 'FACTURE', True)]:
    for tax in ('HT', 'TTC'):
        FAMILIES.append(('Vente' + word.strip() + tax, SALES + word + tax, title, priced, tax == 'TTC'))
FAMILIES.append(('VenteFactureAcompte', SALES + "Facture d'acompte", "FACTURE D'ACOMPTE", True, False))
FAMILIES.append(('VenteTicket', SALES + 'Ticket de caisse', 'TICKET', True, True))
for word, title in [('Commande ', 'COMMANDE FOURNISSEUR'), ('Bons de réception ', 'BON DE RÉCEPTION'),
                    ('Facture ', 'FACTURE FOURNISSEUR')]:
    for tax in ('HT', 'TTC'):
        name = {'Commande ': 'Commande', 'Bons de réception ': 'Reception', 'Facture ': 'Facture'}[word]
        FAMILIES.append(('Achat' + name + tax, PURCHASE + word + tax, title, word != 'Bons de réception ', tax == 'TTC'))
for word, title in [('Inventaires', 'INVENTAIRE'), ('Entrées', "BON D'ENTRÉE"), ('Sorties', 'BON DE SORTIE'),
                    ('Ordres de fabrication', 'ORDRE DE FABRICATION'), ('Transferts', 'TRANSFERT ENTRE DÉPÔTS')]:
    FAMILIES.append(('Stock' + word.split()[0].replace('é', 'e'), STOCK + word, title, False, False))


def esc(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')


def model(family, title, priced, ttc):
    sales = family.startswith(SALES)
    stock = family.startswith(STOCK)
    party = 'Client' if sales else 'Fournisseur'
    unit = 'Ligne.PrixUnitaireTTC' if ttc else 'Ligne.PrixUnitaireHT'
    amount = 'Ligne.MontantNetTTC' if ttc else 'Ligne.MontantNetHT'
    label = 'TTC' if ttc else 'HT'
    end = 14 if sales else 10
    # A deposit invoice plays no section of its own: its report header and footer show it.
    deposit = family.endswith("Facture d'acompte")
    x = []
    w = x.append
    w('<?xml version="1.0" encoding="UTF-8"?>')
    w(f'<report family="{esc(family)}" name="Standard">')
    w(f'  <description>{esc(title.capitalize())} : mise en page standard.</description>')
    w('  <page width="210" height="297" left="12" right="12" top="10" bottom="10"/>')
    w('  <font family="DejaVu Sans" size="8.5"/>')
    if priced:
        w(f'  <total name="Lignes" field="{amount}" sections="1"/>')
    # Pages after the first: the document and what the previous pages carry forward.
    w('  <section kind="pageheader" height="16" on="notfirst">')
    w('    <field x="0" y="0" w="110" h="5" source="Entreprise.RaisonSociale" bold="1"/>')
    w(f'    <text x="110" y="0" w="40" h="5" align="right" bold="1">{esc(title)}</text>')
    w('    <field x="151" y="0" w="35" h="5" source="Piece.Prefixe" suffix=" "/>')
    w('    <field x="160" y="0" w="26" h="5" source="Piece.Numero" format="integer" align="right"/>')
    if priced:
        w('    <text x="100" y="7" w="55" h="5" align="right">Report :</text>')
        w('    <field x="156" y="7" w="30" h="5" source="Total.Lignes" format="amount" decimals="2" align="right" bold="1"/>')
    w('    <line x="0" y="13" w="186" h="0" width="0.3"/>')
    w('  </section>')
    # The document's header: company, party, references, column titles.
    w('  <section kind="reportheader" height="70">' if deposit else '  <section number="0" height="78">')
    w('    <field x="0" y="0" w="100" h="7" source="Entreprise.RaisonSociale" size="14" bold="1"/>')
    for i in range(3):
        w(f'    <field x="0" y="{8 + 4.5 * i}" w="100" h="4.5" source="Infos.Ligne{i + 1}"/>')
    w(f'    <text x="116" y="0" w="70" h="8" size="16" bold="1" align="right">{esc(title)}</text>')
    w('    <text x="116" y="10" w="30" h="5">Numéro :</text>')
    w('    <field x="146" y="10" w="10" h="5" source="Piece.Prefixe" bold="1"/>')
    w('    <field x="156" y="10" w="30" h="5" source="Piece.Numero" format="integer" bold="1"/>')
    w('    <text x="116" y="20" w="30" h="5">Date :</text>')
    w('    <field x="146" y="20" w="40" h="5" source="Piece.DatePiece" align="right"/>')
    if not stock:
        w(f'    <text x="116" y="25" w="30" h="5">{party} :</text>')
        w('    <field x="146" y="25" w="40" h="5" source="Piece.CodeTiers" align="right"/>')
        w('    <box x="104" y="34" w="82" h="30" width="0.3"/>')
        w('    <field x="108" y="37" w="76" h="5" source="Piece.NomTiers" size="10" bold="1"/>')
        for i in range(3):
            w(f'    <field x="108" y="{43 + 5 * i}" w="76" h="5" source="Piece.Adresse1Lignes" index="{i}"/>')
    else:
        w('    <text x="116" y="25" w="30" h="5">Dépôt :</text>')
        w('    <field x="146" y="25" w="40" h="5" source="Piece.CodeDepot" align="right"/>')
    if deposit:
        w('  </section>')
    else:
        column_titles(w, priced, label)
    if not deposit:
        lines(w, priced, unit, amount)
    # End of lines: VAT summary, totals, due dates, amount in words, legal mentions.
    w('  <section kind="reportfooter" height="76">' if deposit else f'  <section number="{end}" height="60">')
    end_of_lines(w, priced, sales)
    if deposit:
        legal(w, 60)
    w('  </section>')
    if sales and priced and not deposit:
        w('  <section kind="reportfooter" height="16">')
        legal(w, 2)
        w('  </section>')
    page_footer(w, priced)
    w('</report>')
    return '\n'.join(x) + '\n'


def column_titles(w, priced, label):
    w('    <box x="0" y="71" w="186" h="7" width="0.2" fill="#E8ECF2"/>')
    cols = [('Code', 1, 24, 'left'), ('Désignation', 26, 68, 'left'), ('Quantité', 95, 18, 'right')]
    if priced:
        cols += [(f'P.U. {label}', 114, 20, 'right'), ('Rem.', 135, 10, 'right'),
                 (f'Montant {label}', 146, 24, 'right'), ('TVA %', 171, 14, 'right')]
    for text, cx, cw, align in cols:
        w(f'    <text x="{cx}" y="72.5" w="{cw}" h="5" bold="1" align="{align}">{esc(text)}</text>')
    w('  </section>')


def lines(w, priced, unit, amount):
    # Item line.
    w('  <section number="1" height="5">')
    w('    <field x="1" y="0.5" w="24" h="4.5" source="Ligne.CodeArticle"/>')
    w('    <field x="26" y="0.5" w="68" h="4.5" source="Ligne.Designation" wrap="1"/>')
    w('    <field x="95" y="0.5" w="18" h="4.5" source="Ligne.Quantite" align="right"/>')
    if priced:
        w(f'    <field x="114" y="0.5" w="20" h="4.5" source="{unit}" align="right"/>')
        w('    <field x="135" y="0.5" w="10" h="4.5" source="Ligne.TauxRemise" blankzero="1" align="right"/>')
        w(f'    <field x="146" y="0.5" w="24" h="4.5" source="{amount}" align="right"/>')
        w('    <field x="171" y="0.5" w="14" h="4.5" source="Ligne.TauxTVA" align="right"/>')
    w('  </section>')
    # Text line, sub-total, component, memo.
    w('  <section number="3" height="5">')
    w('    <field x="26" y="0.5" w="118" h="4.5" source="Ligne.Designation" wrap="1" italic="1"/>')
    w('  </section>')
    w('  <section number="4" height="6">')
    if priced:
        w('    <line x="146" y="0.3" w="24" h="0" width="0.2"/>')
        w('    <text x="95" y="1" w="50" h="4.5" bold="1" align="right">Sous-total</text>')
        w(f'    <field x="146" y="1" w="24" h="4.5" source="{amount}" bold="1" align="right"/>')
    w('  </section>')
    w('  <section number="5" height="4.5">')
    w('    <field x="30" y="0.3" w="64" h="4" source="LigneComp.Designation" size="7.5" italic="1" wrap="1"/>')
    w('    <field x="95" y="0.3" w="18" h="4" source="LigneComp.Quantite" size="7.5" align="right"/>')
    w('  </section>')
    w('  <section number="7" height="4.5">')
    w('    <field x="26" y="0.3" w="118" h="4" source="Memos.TexteMemo" size="7.5" wrap="1"/>')
    w('  </section>')


def end_of_lines(w, priced, sales):
    w('    <line x="0" y="1" w="186" h="0" width="0.3"/>')
    if priced:
        w('    <box x="0" y="4" w="100" h="6" width="0.2" fill="#E8ECF2"/>')
        w('    <text x="2" y="5" w="25" h="4.5" bold="1">Taux TVA</text>')
        w('    <text x="28" y="5" w="34" h="4.5" bold="1" align="right">Base HT</text>')
        w('    <text x="64" y="5" w="34" h="4.5" bold="1" align="right">Montant TVA</text>')
        w('    <rows y="11" step="4.5" driver="Piece.RecapTVABase" count="10">')
        w('      <field x="2" y="0" w="25" h="4.5" source="Piece.RecapTVATaux" index="row" suffix=" %"/>')
        w('      <field x="28" y="0" w="34" h="4.5" source="Piece.RecapTVABase" index="row" format="amount" align="right"/>')
        w('      <field x="64" y="0" w="34" h="4.5" source="Piece.RecapTVAMontant" index="row" format="amount" align="right"/>')
        w('    </rows>')
        totals = [('Total HT', 'Piece.TotalHT', False, False), ('Remise', 'Piece.MontantRemise1', True, False),
                  ('Net HT', 'Piece.NetFinancierHT', False, False), ('Total TVA', 'Piece.TotalTVA', False, False),
                  ('Total TTC', 'Piece.NetTTC', False, False), ('Acomptes', 'Piece.AcomptesFactures', True, False),
                  ('Net à payer', 'Piece.NetAPayer', False, True)]
        y = 4
        for text, source, optional, strong in totals:
            hide = f' hideifzero="{source}"' if optional else ''
            bold = ' bold="1"' if strong else ''
            if strong:
                w(f'    <box x="110" y="{y - 0.5}" w="76" h="6" width="0.3" fill="#E8ECF2"/>')
            w(f'    <text x="112" y="{y}" w="40" h="5"{hide}{bold}>{esc(text)}</text>')
            w(f'    <field x="150" y="{y}" w="34" h="5" source="{source}" format="amount" align="right"{hide}{bold}/>')
            y += 5.5
        w('    <field x="0" y="46" w="186" h="4.5" source="Piece.MontantEnLettres" italic="1" prefix="Arrêté à la somme de : "/>')
        if sales:
            w('    <text x="0" y="52" w="60" h="4.5" bold="1" hideifzero="Piece.EchMontant">Échéances</text>')
            w('    <rows y="57" step="4.5" driver="Piece.EchMontant" count="24">')
            w('      <field x="0" y="0" w="25" h="4.5" source="Piece.EchDate" index="row"/>')
            w('      <field x="26" y="0" w="60" h="4.5" source="Piece.EchLibelleModeRegl" index="row"/>')
            w('      <field x="88" y="0" w="30" h="4.5" source="Piece.EchMontant" index="row" format="amount" align="right"/>')
            w('    </rows>')


def legal(w, y):
    w(f'    <text x="0" y="{y}" w="186" h="12" size="6.5" wrap="1">En cas de retard de paiement, des pénalités '
      'sont exigibles au taux de trois fois le taux de l\'intérêt légal, ainsi qu\'une indemnité forfaitaire '
      'pour frais de recouvrement de 40 euros (articles L441-10 et D441-5 du code de commerce). '
      'Pas d\'escompte pour paiement anticipé.</text>')


def page_footer(w, priced):
    w('  <section kind="pagefooter" height="10">')
    w('    <line x="0" y="0" w="186" h="0" width="0.2"/>')
    if priced:
        w('    <text x="100" y="1.5" w="55" h="5" align="right" on="notlast">A reporter :</text>')
        w('    <field x="156" y="1.5" w="30" h="5" source="Total.Lignes" format="amount" decimals="2" align="right" bold="1" on="notlast"/>')
    w('    <field x="0" y="1.5" w="90" h="5" source="Page.Number" prefix="Page " size="7"/>')
    w('    <field x="11" y="1.5" w="40" h="5" source="Page.Count" prefix="/ " size="7"/>')
    w('  </section>')


def main():
    os.makedirs(OUT, exist_ok=True)
    for file, family, title, priced, ttc in FAMILIES:
        with open(os.path.join(OUT, file + '.xml'), 'w', encoding='utf-8', newline='\n') as f:
            f.write(model(family, title, priced, ttc))
    print(f'{len(FAMILIES)} models written to {os.path.normpath(OUT)}', file=sys.stderr)


if __name__ == '__main__':
    main()

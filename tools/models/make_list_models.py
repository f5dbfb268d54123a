#!/usr/bin/env python3
"""Writes the list models of the reference tables shipped in resources/models/: one model per
list (its family), a page header with the company and the list's title, one line per record
(code and label) and the page number. Run it after changing the layout; the models it writes
are committed."""
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'resources', 'models')

# (file, family, title, rubric, code field, label field, label caption)
LISTS = [
    ('ListeBanques', 'Impression Banques', 'Liste des banques', 'Banque', 'CodeBanque', 'Ville', 'Ville'),
    ('ListeCodesRemises', 'Codes Remises', 'Liste des codes remises', 'Remise', 'CodeRemise', 'Libelle', 'Libellé'),
    ('ListeCommerciaux', 'ImpressionRepresent', 'Liste des commerciaux', 'Representant', 'CodeRepresentant', 'Nom', 'Nom'),
    ('ListeCondLiv', 'ConditionsLivraisons', 'Liste des conditions de livraisons (D.E.B.)', 'CondLiv', 'CodeCondLiv', 'LibelleCondLiv', 'Libellé'),
    ('ListeDepots', 'ImpressionDepots', 'Liste des dépôts', 'Depot', 'Code', 'Libelle', 'Libellé'),
    ('ListeDevises', 'Impression Devises', 'Liste des devises', 'Devises', 'Code', 'Libelle', 'Libellé'),
    ('ListeFamillesClients', 'Familles de clients', 'Liste des familles clients', 'FamCli', 'CodeFam', 'LibFam', 'Libellé'),
    ('ListeFamillesFourn', 'FamillesFourn', 'Liste des familles fournisseurs', 'FamilleFourn', 'CodeFam', 'LibFam', 'Libellé'),
    ('ListeFamillesArticles', 'Familles Articles', "Liste des familles d'articles", 'Famille', 'CodeFam', 'LibFam', 'Libellé'),
    ('ListeLocalisations', 'Localisations', 'Liste des localisations', 'Localisation', 'CodeLocalisation', 'LibelleLocalisation', 'Libellé'),
    ('ListeModesReglement', 'Modes de Règlement', 'Liste des modes de règlements', 'ModeRegl', 'CodeModeRegl', 'Libelle', 'Libellé'),
    ('ListeModesTransport', 'Mode de Transports', 'Liste des modes de Transport (D.E.B.)', 'ModeTransport', 'Code', 'Libelle', 'Libellé'),
    ('ListeCodesNAF', 'Codes NAF', 'Liste des codes NAF', 'NAF', 'Code', 'Libelle', 'Libellé'),
    ('ListeNaturesTrans', 'NatureTransactions', 'Liste des natures de transactions', 'NatTrans', 'Code', 'Libelle', 'Libellé'),
    ('ListeNC8', 'Impression NC8', 'Liste des codes de la nomenclature NC8', 'CNC8', 'Code', 'Libelle', 'Libellé'),
    ('ListePromotions', 'Promotions', 'Liste des Promotions ou Soldes', 'Promo', 'CodePromo', 'Libelle', 'Libellé'),
    ('ListeUnites', 'Unités', 'Liste des unités', 'Unite', 'CodeUnite', 'NomUnite', 'Libellé'),
]


def esc(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')


def model(family, title, rubric, code, label, caption):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<report family="{esc(family)}" name="Standard">
  <description>{esc(title)} : mise en page standard.</description>
  <page width="210" height="297" left="12" right="12" top="10" bottom="10"/>
  <font family="DejaVu Sans" size="9"/>
  <section kind="pageheader" height="22">
    <field x="0" y="0" w="120" h="5" source="Entreprise.RaisonSociale" bold="1"/>
    <text x="0" y="7" w="186" h="7" size="13" bold="1">{esc(title)}</text>
    <box x="0" y="16" w="186" h="6" width="0.2" fill="#E8ECF2"/>
    <text x="1" y="16.8" w="38" h="5" bold="1">Code</text>
    <text x="41" y="16.8" w="144" h="5" bold="1">{esc(caption)}</text>
  </section>
  <section number="0" height="5">
    <field x="1" y="0.5" w="38" h="4.5" source="{rubric}.{code}"/>
    <field x="41" y="0.5" w="144" h="4.5" source="{rubric}.{label}" wrap="1"/>
  </section>
  <section kind="pagefooter" height="8">
    <line x="0" y="0" w="186" h="0" width="0.2"/>
    <field x="0" y="1.5" w="90" h="5" source="Page.Number" prefix="Page " size="7"/>
    <field x="11" y="1.5" w="40" h="5" source="Page.Count" prefix="/ " size="7"/>
  </section>
</report>
'''


for stem, family, title, rubric, code, label, caption in LISTS:
    with open(os.path.join(OUT, stem + '.xml'), 'w', encoding='utf-8', newline='\n') as out:
        out.write(model(family, title, rubric, code, label, caption))

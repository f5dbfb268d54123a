#!/usr/bin/env python3
"""Writes the list models of the reference tables shipped in resources/models/: one model per
list (its family), a page header with the company and the list's title, one line per record
(code and label) and the page number. Run it after changing the layout; the models it writes
are committed."""
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'resources', 'models')

# (file, family, title, rubric, code field, label field, label caption). The lists that print
# lines under or between their records (discount codes, representatives, customer families,
# promotions, departments) keep models edited by hand.
LISTS = [
    ('ListeBanques', 'Impression Banques', 'Liste des banques', 'Banque', 'CodeBanque', 'NomBanque', 'Nom'),
    ('ListeCondLiv', 'ConditionsLivraisons', 'Liste des conditions de livraisons (D.E.B.)', 'CondLiv', 'CodeCondLiv', 'LibelleCondLiv', 'Libellé'),
    ('ListeDepots', 'ImpressionDepots', 'Liste des dépôts', 'Depot', 'Code', 'Libelle', 'Libellé'),
    ('ListeDevises', 'Impression Devises', 'Liste des devises', 'Devises', 'Code', 'Libelle', 'Libellé'),
    ('ListeFamillesFourn', 'FamillesFourn', 'Liste des familles fournisseurs', 'FamilleFourn', 'CodeFam', 'LibFam', 'Libellé'),
    ('ListeFamillesArticles', 'Familles Articles', "Liste des familles d'articles", 'Famille', 'CodeFam', 'LibFam', 'Libellé'),
    ('ListeLocalisations', 'Localisations', 'Liste des localisations', 'Localisation', 'CodeLocalisation', 'LibelleLocalisation', 'Libellé'),
    ('ListeModesReglement', 'Modes de Règlement', 'Liste des modes de règlements', 'ModeRegl', 'CodeModeRegl', 'Libelle', 'Libellé'),
    ('ListeModesTransport', 'Mode de Transports', 'Liste des modes de Transport (D.E.B.)', 'ModeTransport', 'Code', 'Libelle', 'Libellé'),
    ('ListeCodesNAF', 'Codes NAF', 'Liste des codes NAF', 'NAF', 'Code', 'Libelle', 'Libellé'),
    ('ListeNaturesTrans', 'NatureTransactions', 'Liste des natures de transactions', 'NatTrans', 'Code', 'Libelle', 'Libellé'),
    ('ListeNC8', 'Impression NC8', 'Liste des codes de la nomenclature NC8', 'CNC8', 'Code', 'Libelle', 'Libellé'),
    ('ListeUnites', 'Unités', 'Liste des unités', 'Unite', 'CodeUnite', 'NomUnite', 'Libellé'),
    ('ListeFraisPort', 'Impression FraisPort', 'Liste des frais de port', 'FraisPort', 'Code', 'Libelle', 'Libellé'),
    ('ListeAffaires', 'ImprAffaires', 'Liste des affaires', 'Affaire', 'CodeAffaire', 'LibelleAffaire', 'Libellé'),
    ('ListeArtMasters', 'ArtMaster!Liste', 'Liste des articles génériques', 'ArtMaster', 'CodeMaster', 'LibelleMaster', 'Libellé'),
    ('ListeCollections', 'Collection!Liste', 'Liste des collections', 'Collection', 'CodeCollection', 'LibelleCollection', 'Libellé'),
]

# Lists whose line shows other columns: (file, family, title, rubric, [(caption, field, width)]).
WIDE_LISTS = [
    ('ListePays', 'Impression des pays', 'Liste des pays', 'Pays',
     [('Nom', 'NomPays', 144), ('Code ISO', 'CodeIso', 40)]),
    ('ListeTextes', 'Textes Standards', 'Liste des textes standards', 'Textes',
     [('N°', 'IdTexte', 20), ('Libellé', 'NomTexte', 164)]),
    ('ListeEcoMobilierCodes', 'EcoParticipation!Art',
     "Codes article de l'éco-participation sur mobilier", 'EcoMobilier',
     [('Code', 'CodeEco', 30), ('Libellé', 'LibelleEco', 124), ('Barème', 'CodeBareme', 28)]),
    ('ListeEcoMobilierBaremes', 'EcoParticipation!Bar',
     "Barèmes de l'éco-participation sur mobilier", 'BaremeEcoMobilier',
     [('Barème', 'CodeBareme', 30), ('Montant', 'MontantBareme', 60)]),
    ('ListeDEEE', 'DEEE!Liste', 'Barèmes DEEE', 'DEEE',
     [('Libellé', 'LibelleDEEE', 130), ('Montant TTC', 'MontantTTC', 54)]),
    ('ListeCodesPostaux', 'Codes Postaux', 'Liste des codes postaux', 'Villes',
     [('Code postal', 'CodePostal', 30), ('Ville', 'Ville', 118), ('Département', 'CodeDepart', 32)]),
    ('ListeAdresses', 'Impression des adresses', 'Liste des adresses', 'Adresses',
     [('Tiers', 'CodeTiers', 28), ('Adresse', 'Adresse', 80), ('Code postal', 'CodePostal', 24),
      ('Ville', 'Ville', 48)]),
]


def esc(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')


def model(family, title, rubric, columns):
    """columns: (caption, field, width in mm) from the left, 2 mm apart."""
    captions, fields = [], []
    x = 1
    for number, (caption, field, width) in enumerate(columns):
        last = number == len(columns) - 1
        captions.append(f'    <text x="{x}" y="16.8" w="{width}" h="5" bold="1">{esc(caption)}</text>\n')
        wrap = ' wrap="1"' if last else ''
        fields.append(f'    <field x="{x}" y="0.5" w="{width}" h="4.5" source="{rubric}.{field}"{wrap}/>\n')
        x += width + 2
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<report family="{esc(family)}" name="Standard">
  <description>{esc(title)} : mise en page standard.</description>
  <page width="210" height="297" left="12" right="12" top="10" bottom="10"/>
  <font family="DejaVu Sans" size="9"/>
  <section kind="pageheader" height="22">
    <field x="0" y="0" w="120" h="5" source="Entreprise.RaisonSociale" bold="1"/>
    <text x="0" y="7" w="186" h="7" size="13" bold="1">{esc(title)}</text>
    <box x="0" y="16" w="186" h="6" width="0.2" fill="#E8ECF2"/>
{''.join(captions)}  </section>
  <section number="0" height="5">
{''.join(fields)}  </section>
  <section kind="pagefooter" height="8">
    <line x="0" y="0" w="186" h="0" width="0.2"/>
    <field x="0" y="1.5" w="90" h="5" source="Page.Number" prefix="Page " size="7"/>
    <field x="11" y="1.5" w="40" h="5" source="Page.Count" prefix="/ " size="7"/>
  </section>
</report>
'''


def write(stem, text):
    with open(os.path.join(OUT, stem + '.xml'), 'w', encoding='utf-8', newline='\n') as out:
        out.write(text)


for stem, family, title, rubric, code, label, caption in LISTS:
    write(stem, model(family, title, rubric, [('Code', code, 38), (caption, label, 144)]))
for stem, family, title, rubric, columns in WIDE_LISTS:
    write(stem, model(family, title, rubric, columns))

#!/usr/bin/env python3
"""Turns the reference data the program ships into one tab-separated file per table.

Sources, all installed by `make deps`:
- Debian's iso-codes: the ISO 3166-1 countries, the French departments of ISO 3166-2 and the
  ISO 4217 currencies, with their French names from the package's translations;
- Unicode's CLDR (Debian's unicode-cldr-core): the member states of the European Union, the
  currencies some territory uses today, their French symbols, the French words of their units
  and their numbers of decimals;
- La Poste's postal codes and towns, as the npm package codes-postaux carries them.

Each output file starts with a line of field names of the table's record, as the dictionary
names them; a ":upper" suffix asks the writer to upper-case the value with the program's own
case rules. Values are UTF-8; the writer turns them into the records' Windows-1252.
"""

import argparse
import gettext
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

# Numbers of the countries: their ISO 3166-1 numeric codes, which never change with a new
# version of the list, so a customer's country stays the same when the table is reset.
FRANCE_ALPHA2 = "FR"

# Widths of the record fields, terminator excluded: a longer value is refused, never cut.
TOWN_WIDTH = 32
DEPARTMENT_NAME_WIDTH = 34
CURRENCY_NAME_WIDTH = 40
SYMBOL_WIDTH = 4
UNIT_WIDTH = 36
SUB_UNIT_WIDTH = 20
# The hundredth of a currency as French names it in an amount written in words.
FRENCH_SUB_UNIT = "centimes,centime"


def translations(locale_dir, domain):
    with open(os.path.join(locale_dir, domain + ".mo"), "rb") as mo:
        return gettext.GNUTranslations(mo)


def load(path, key):
    with open(path, encoding="utf-8") as source:
        return json.load(source)[key]


def write_table(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\t".join(header) + "\n")
        for row in rows:
            cells = [str(cell) for cell in row]
            if any("\t" in cell or "\n" in cell for cell in cells):
                sys.exit(f"{path}: a value holds a tab or a line break: {cells}")
            out.write("\t".join(cells) + "\n")


def european_union(cldr_supplemental):
    root = ElementTree.parse(cldr_supplemental).getroot()
    for group in root.iter("group"):
        if group.get("type") == "EU":
            return set(group.get("contains").split())
    sys.exit(f"{cldr_supplemental}: no group of the European Union")


def currencies_in_use(cldr_supplemental):
    """The currencies that some territory uses today as legal tender."""
    root = ElementTree.parse(cldr_supplemental).getroot()
    in_use = set()
    for region in root.iter("region"):
        for currency in region.findall("currency"):
            if currency.get("to") is None and currency.get("tender") != "false":
                in_use.add(currency.get("iso4217"))
    return in_use


def french_symbols(cldr_french):
    root = ElementTree.parse(cldr_french).getroot()
    symbols = {}
    for currency in root.iter("currency"):
        symbol = currency.find("symbol")
        if symbol is not None and symbol.get("alt") is None and symbol.text:
            symbols[currency.get("type")] = symbol.text
    return symbols


def french_unit_words(cldr_french):
    """The French words of each currency's unit as an amount in words takes them: the plural
    and the singular, "francs suisses,franc suisse"."""
    root = ElementTree.parse(cldr_french).getroot()
    words = {}
    for currency in root.iter("currency"):
        names = {name.get("count"): name.text for name in currency.findall("displayName")}
        if names.get("one") and names.get("other"):
            words[currency.get("type")] = names["other"] + "," + names["one"]
    return words


def currency_digits(cldr_supplemental):
    """The number of decimals of each currency; the ones CLDR does not list have two."""
    root = ElementTree.parse(cldr_supplemental).getroot()
    digits = {}
    for info in root.iter("info"):
        if info.get("iso4217") and info.get("digits") is not None:
            digits[info.get("iso4217")] = int(info.get("digits"))
    return lambda code: digits.get(code, digits.get("DEFAULT", 2))


def fits_cp1252(text, width):
    try:
        return len(text.encode("cp1252")) <= width
    except UnicodeEncodeError:
        return False


def french_territories(cldr_french):
    """CLDR's French names of the territories, in their short form where it has one."""
    names = {}
    for territory in ElementTree.parse(cldr_french).getroot().iter("territory"):
        alt = territory.get("alt")
        if alt is None and territory.get("type") not in names or alt == "short":
            # An address is typed with the keyboard's apostrophe.
            names[territory.get("type")] = territory.text.replace("\u2019", "'")
    return names


def countries(iso_dir, locale_dir, members, cldr_names):
    french = translations(locale_dir, "iso_3166-1")
    rows = []
    for country in load(os.path.join(iso_dir, "iso_3166-1.json"), "3166-1"):
        # The usual name where the list gives one ("Bolivie" rather than its official form);
        # where iso-codes has no French for it ("Syria"), CLDR's French name.
        usual = country.get("common_name", country["name"])
        name = french.gettext(usual)
        if name == usual:
            name = cldr_names.get(country["alpha_2"], name)
        rows.append((int(country["numeric"]), name, 1, country["alpha_2"],
                     1 if country["alpha_2"] in members else 0))
    missing = members - {row[3] for row in rows}
    if missing:
        sys.exit(f"member states missing from the countries: {sorted(missing)}")
    return sorted(rows)


# The overseas collectivities that have postal towns of their own under a three-digit INSEE code,
# and the ISO 3166-2 subdivision that names them (ISO gives them letters, not numbers).
COLLECTIVITIES = {"FR-PM": "975"}


def departments(iso_dir, locale_dir, france):
    french = translations(locale_dir, "iso_3166-2")
    rows = []
    for division in load(os.path.join(iso_dir, "iso_3166-2.json"), "3166-2"):
        code = division["code"]
        if code in COLLECTIVITIES:
            code = "FR-" + COLLECTIVITIES[code]
        elif not code.startswith("FR-") or not division["type"].endswith(" department"):
            continue
        name = french.gettext(division["name"])
        if not fits_cp1252(name, DEPARTMENT_NAME_WIDTH):
            sys.exit(f"department name too long: {name}")
        rows.append((code[3:], name, france))
    return sorted(rows)


# "Paris 1er Arrondissement", "Lyon 7e Arrondissement": an address names the town alone.
ARRONDISSEMENT = re.compile(r"^(.*) \d+(?:er|e) Arrondissement$")


def department_of(commune):
    """The department of an INSEE commune code: three digits overseas, else two (2A, 2B)."""
    return commune[:3] if commune.startswith("97") else commune[:2]


def towns(postal_json, france, department_codes):
    with open(postal_json, encoding="utf-8") as source:
        entries = json.load(source)
    rows = set()
    for entry in entries:
        department = department_of(entry["codeCommune"])
        if department not in department_codes:
            # A town is never left out silently: a new collectivity needs its line above.
            sys.exit(f"town {entry['codePostal']} {entry['nomCommune']}: no department "
                     f"{department} (see COLLECTIVITIES)")
        name = entry["nomCommune"]
        match = ARRONDISSEMENT.match(name)
        if match:
            name = match.group(1)
        if not fits_cp1252(name, TOWN_WIDTH):
            # The few names longer than the field: La Poste's own routing label of the town.
            name = entry["libelleAcheminement"]
        if not fits_cp1252(name, TOWN_WIDTH):
            sys.exit(f"town name too long: {name}")
        rows.add((entry["codePostal"], name, france, department))
    return sorted(rows)


def currencies(iso_dir, locale_dir, in_use, symbols, unit_words, digits):
    french = translations(locale_dir, "iso_4217")
    rows = []
    for currency in load(os.path.join(iso_dir, "iso_4217.json"), "4217"):
        code = currency["alpha_3"]
        if code not in in_use:
            continue
        name = french.gettext(currency["name"])
        if not fits_cp1252(name, CURRENCY_NAME_WIDTH):
            sys.exit(f"currency name too long: {name}")
        symbol = symbols.get(code, "")
        # Words too long for their field are left out: the amount then names the currency by
        # its code.
        unit = unit_words.get(code, "")
        if not fits_cp1252(unit, UNIT_WIDTH):
            unit = ""
        sub_unit = FRENCH_SUB_UNIT if unit and digits(code) == 2 else ""
        if not fits_cp1252(sub_unit, SUB_UNIT_WIDTH):
            sys.exit(f"sub-unit words too long: {sub_unit}")
        rows.append((code, name, symbol if fits_cp1252(symbol, SYMBOL_WIDTH) else "", unit,
                     sub_unit))
    if "EUR" not in {row[0] for row in rows}:
        sys.exit("the euro is missing from the currencies")
    return sorted(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--iso-codes", required=True, help="iso-codes' json folder")
    parser.add_argument("--locale", required=True, help="folder of the French .mo files")
    parser.add_argument("--cldr", required=True, help="CLDR's common folder")
    parser.add_argument("--postal", required=True, help="codes-postaux.json")
    parser.add_argument("--out", required=True, help="folder of the tab-separated files")
    args = parser.parse_args()

    supplemental = os.path.join(args.cldr, "supplemental", "supplementalData.xml")
    french_main = os.path.join(args.cldr, "main", "fr.xml")
    country_rows = countries(args.iso_codes, args.locale, european_union(supplemental),
                             french_territories(french_main))
    france = next(row[0] for row in country_rows if row[3] == FRANCE_ALPHA2)
    department_rows = departments(args.iso_codes, args.locale, france)
    town_rows = towns(args.postal, france, {row[0] for row in department_rows})
    currency_rows = currencies(args.iso_codes, args.locale, currencies_in_use(supplemental),
                               french_symbols(french_main), french_unit_words(french_main),
                               currency_digits(supplemental))

    os.makedirs(args.out, exist_ok=True)
    write_table(os.path.join(args.out, "Pays.tsv"),
                ["NumPays", "NomPays:upper", "CreeParNom", "CodeIso", "Drapeau"], country_rows)
    write_table(os.path.join(args.out, "Depart.tsv"),
                ["CodeDepart", "LibelleDepart", "CodePays"], department_rows)
    write_table(os.path.join(args.out, "Villes.tsv"),
                ["CodePostal", "Ville", "PaysVille", "CodeDepart"], town_rows)
    write_table(os.path.join(args.out, "Devises.tsv"),
                ["Code", "Libelle", "Symbole", "NomUnite", "NomSousUnite"], currency_rows)


if __name__ == "__main__":
    main()

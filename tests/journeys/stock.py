"""The stock a dossier's documents post, worked out from their stored lines, beside what its items
hold: after a journey through the sales or purchase cycle, every item's entries, exits and
ordered quantities must be what the posted lines give.

A line posts as its document does: a quote posts nothing; a document carried over into a later
one (a delivery note into its invoice, an order delivered in full) no longer posts, but an
invoice always does; an order posts what is left of it to deliver, other documents their
quantity, into the customers' orders (21) or the suppliers' orders (10), the exits (delivery
notes, invoices, till receipts, stock exits) or the entries (receptions, supplier invoices,
stock entries).
"""

from records import Dossier

ITEM_LINE = 1
SUPPLIER_ORDER, RECEPTION, SUPPLIER_INVOICE, STOCK_ENTRY = 10, 11, 12, 13
QUOTE, CUSTOMER_ORDER, DELIVERY, INVOICE, TILL, STOCK_EXIT = 20, 21, 22, 23, 24, 25

COUNTERS = ("QteEntrees", "QteSorties", "QteCdeClient", "QteCdeFourn")
_COUNTER_OF = {SUPPLIER_ORDER: "QteCdeFourn", CUSTOMER_ORDER: "QteCdeClient",
               RECEPTION: "QteEntrees", SUPPLIER_INVOICE: "QteEntrees",
               STOCK_ENTRY: "QteEntrees", DELIVERY: "QteSorties", INVOICE: "QteSorties",
               TILL: "QteSorties", STOCK_EXIT: "QteSorties"}


def _key(record):
    return (record["TypePiece"], record["Prefixe"], record["Numero"])


def _posts(document):
    kind = document["TypePiece"]
    if kind == QUOTE or kind not in _COUNTER_OF:
        return False
    return document["EtatTransfert"] == 0 or kind in (INVOICE, SUPPLIER_INVOICE)


def _quantity(line):
    quantity = line["Quantite"]
    if line["TypePiece"] not in (CUSTOMER_ORDER, SUPPLIER_ORDER):
        return quantity
    delivered = line["QuantiteLivree"]
    return quantity - delivered if abs(quantity) >= abs(delivered) else 0.0


def expected(dossier):
    """{item code: {counter: quantity}} as the posting documents' item lines give them."""
    documents = {_key(d): d for d in dossier.records("Piece")}
    totals = {}
    for line in dossier.records("Ligne"):
        document = documents.get(_key(line))
        if line["TypeLigne"] != ITEM_LINE or document is None or not _posts(document):
            continue
        counters = totals.setdefault(line["CodeArticle"], dict.fromkeys(COUNTERS, 0.0))
        counters[_COUNTER_OF[line["TypePiece"]]] += _quantity(line)
    return totals


def held(dossier, codes):
    """{item code: {counter: quantity}} as the items hold them."""
    return {item["Code"]: {name: item[name] for name in COUNTERS}
            for item in dossier.records("Article") if item["Code"] in codes}


def mismatches(dossier, codes):
    """Each item of `codes` whose counters differ from what the posted lines give, with both."""
    want, have = expected(dossier), held(dossier, codes)
    zero = dict.fromkeys(COUNTERS, 0.0)
    return {code: (want.get(code, zero), have.get(code))
            for code in codes
            if any(abs(want.get(code, zero)[c] - (have.get(code) or zero)[c]) > 1e-9
                   for c in COUNTERS)}


def demonstration(j, codes):
    """A Watch over the items `codes` of the demonstration dossier of the journey `j`."""
    return Watch(Dossier(j.data_home / "tarlenix" / "Demonstration", j.source), codes)


def moves(before, after):
    """{item code: {counter: change}} from one reading of `held` to another, unchanged counters
    and items left out."""
    changes = {}
    for code, counters in after.items():
        moved = {name: value - before[code][name] for name, value in counters.items()
                 if abs(value - before[code][name]) > 1e-9}
        if moved:
            changes[code] = moved
    return changes


class Watch:
    """The items of a journey, their counters read when it starts: each check asks that the
    counters are those the posted lines give, and that they moved as told since the start."""

    def __init__(self, dossier, codes):
        self.dossier, self.codes = dossier, codes
        self.start = held(dossier, codes)

    def check(self, expected_moves):
        wrong = mismatches(self.dossier, self.codes)
        assert not wrong, f"stock unlike the posted lines (expected, held): {wrong}"
        moved = moves(self.start, held(self.dossier, self.codes))
        assert moved == expected_moves, f"moved {moved}, expected {expected_moves}"

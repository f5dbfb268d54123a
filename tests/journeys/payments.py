"""What the journeys that handle money do alike: a list's menu from its empty part, the fields
on the right of their captions and the amounts shown there, a bank's card, a payment typed in
a payments grid, the third party's payments chosen from the list the payments commands open,
the demonstration customer's cheque pointed on its invoice and remitted, a file named in the
file dialog that follows a dialog's OK, the day's documents transferred to the accounting and
the entries of its file read back, every window closed."""
import csv

from documents import cell_at


def list_menu(j, column, entry):
    """Right-clicks the empty part of the list headed by `column` and chooses `entry`."""
    header = j.wait_node("ColumnHeader", column)
    table = j.wait(lambda s: next((t for t in s.find("Table")
                                   if t.rect[0] <= header.rect[0] < t.rect[0] + t.rect[2]
                                   and t.rect[1] <= header.rect[1] < t.rect[1] + t.rect[3]),
                                  None), f"the list headed by {column!r}")
    x, y, w, h = table.rect
    j.click_at(x + w // 2, y + h - 40, button=3)
    j.press("MenuItem", entry)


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


def text_right_of(screen, label):
    """The caption nearest right of a label's, on its line (an amount the window shows)."""
    for caption in screen.find("StaticText", label):
        x, y, w, _ = caption.rect
        right = [n for n in screen.find("StaticText")
                 if abs(n.rect[1] - y) < 8 and n.rect[0] > x + w // 2 and n.name]
        if right:
            return min(right, key=lambda n: n.rect[0]).name
    return None


def fields_right_of(j, label, count):
    """The `count` first fields on the right of a caption, on its line, left to right."""
    def found(screen):
        for caption in (n for n in screen.find(None, label) if n.role != "EditableText"):
            x, y, _, _ = caption.rect
            fields = sorted((n for n in screen.find("EditableText")
                             if abs(n.rect[1] - y) < 8 and n.rect[0] > x),
                            key=lambda n: n.rect[0])
            if len(fields) >= count:
                return fields[:count]
        return None
    return j.wait(found, f"{count} fields right of {label!r}")


def type_into(j, node, text, what):
    """Types text into a field and waits until it shows it."""
    j.focus(node)
    j.key("ctrl+a")
    j.type(text)
    j.wait(lambda s: j._value_at(s, node) == text, f"the field {what!r} to show {text!r}")


def type_right_of(j, label, text):
    """Types text into the field on the right of a caption and waits until it shows it."""
    type_into(j, field_right_of(j, label), text, label)


def type_payment(j, row, method, amount):
    """A payment line typed on `row` of the payments grid, then written by "Insérer"."""
    j.click(cell_at(j, "Mode", row))
    j.type(method)
    j.key("Tab", "Tab")
    j.type(amount)
    j.key("Return")
    j.press("Button", "Insérer")


def close_all(j):
    """Every window of the dossier closed, as the Window menu does."""
    j.menu("Fenêtre", "Tout fermer")
    j.wait(lambda s: not s.find("PageTab"), "every window to close")


def new_bank(j, code, name):
    """The card of a new bank, its code and name typed, left open for more."""
    j.menu("Données", "Banques")
    list_menu(j, "Code", "Nouveau")
    j.wait_text("<Nouvelle> Fiche")
    type_right_of(j, "Code :", code)
    type_right_of(j, "Libellé :", name)


def party_payments(j, entry, party):
    """The payments window that the Opérations menu's `entry` opens for the list's first third
    party (chosen with Enter in the list the command opens), whose title names `party`."""
    j.menu("Opérations", entry)
    j.wait_text(" - Saisie des règlements")
    j.key("Return")
    j.wait_text("Règlements : " + party)


def cheque_pointed(j, amount):
    """The first customer's payments window, a cheque of `amount` typed in and pointed on its
    invoice; the window is left open."""
    party_payments(j, "Règlements Clients", "C0001 - Boulangerie Marchand")
    type_payment(j, 0, "CHQ", amount)
    j.wait_text("Voulez-vous pointer ce règlement avec")
    j.press("Button", "Oui")
    j.wait(lambda s: cell_at(j, "Pointage", 0).name == "1", "the cheque pointed")


def cheque_remitted(j, bank):
    """The customers' remittance window on `bank`, the cheque listed, ticked and validated up
    to the slip's dialog."""
    j.menu("Opérations", "Remise en Banque (Clients)")
    j.wait_node("ComboBox", None, value=bank)
    j.wait(lambda s: cell_at(j, "Code tiers", 0).name == "C0001", "the cheque listed")
    j.press("Button", "Tout Pointer")
    j.press("Button", "Valider")
    j.wait_text("Nombre d'exemplaires :")


def save_through_file_dialog(j, dialog, path):
    """OK pressed in `dialog`, then `path` given to the file dialog that follows it."""
    j.press("Button", "OK")
    j.wait(lambda s: s.window() is not None and s.window().modal
           and s.window().title != dialog, "the file dialog")
    j.key("ctrl+a")
    j.type(str(path))
    j.key("Return")


def transfer_to_accounting(j, sides, path):
    """The day's documents and payments of `sides` (the transfer dialog's boxes: "Ventes",
    "Paiements Clients"...) transferred in the text format to the file `path`."""
    j.menu("Opérations", "Transfert en Comptabilité", "QVX Sorbane...")
    transfer = "Transfert des pièces vers QVX Sorbane"
    j.wait_window(transfer)
    j.wait_node("ComboBox", None, value="Aujourd'hui")
    # The dialog's own boxes: the navigation panel behind it has a "Ventes" section too.
    for side in sides:
        j.press("CheckBox", side, window=transfer)
        j.wait(lambda s, side=side: any("checked" in n.states
                                        for n in s.find("CheckBox", side, window=transfer)),
               f"{side} ticked")
    save_through_file_dialog(j, transfer, path)
    j.wait_text("écritures générées")
    j.key("Return")
    j.wait(lambda s: path.exists() and path.stat().st_size > 0, "the entries written")
    j.wait_gone(transfer)


def accounting_entries(path):
    """The entries of a transfer file in the text format, each as its eleven fields: number,
    date, journal, account, analytic account, label, reference, amount, side (D or C), due
    date, currency."""
    entries = []
    for line in path.read_bytes().decode("cp1252").split("\r\n")[2:]:
        fields = next(csv.reader([line])) if line else []
        if len(fields) == 11:
            entries.append(fields)
    return entries

"""What the sales and purchase journeys do alike in the document windows: a document's header
and lines typed in, a list's rows' context menu, documents carried over, an order delivered or
received in part or whole through its list, and an invoice copied as a credit note."""
import re

MAIN = re.compile(r"^Tarlenix\b")
DELIVERY = "Livraison partielle ou globale des commandes clients"


# The demonstration made with the firm's records alone, without its months of documents and
# payments: for a journey that follows its own documents from their first numbers, the only ones
# in their lists and on their parties' accounts.
MASTER_DATA_ONLY = {"TARLENIX_DEMO_MASTER_DATA": "1"}


def start_demonstration(j, env=None):
    """The program started on its demonstration dossier, its dashboard shown."""
    j.start(env=env)
    j.wait_window(MAIN)
    j.wait_text("Tableau de bord du")


def open_list(j, menu, entry, tab):
    """A document list opened from the menu bar, on its tab `tab`."""
    j.menu(menu, entry)
    j.wait_node("PageTab", tab)


def new_document(j, menu, entry, tab, party, items):
    """A new document typed in from the list of that menu entry (see `enter_document`)."""
    open_list(j, menu, entry, tab)
    first_row_menu(j, "Nouveau")
    enter_document(j, party, items)


def cell_at(j, column, row):
    """The grid cell of a column header's caption on the row (from 0) of the active window."""
    def found(screen):
        headers = screen.find("ColumnHeader", column)
        if not headers:
            return None
        x = headers[0].rect[0]
        cells = sorted((n for n in screen.find("Cell") if abs(n.rect[0] - x) < 3 + 12),
                       key=lambda n: n.rect[1])
        rows = [c for c in cells if c.rect[1] > headers[0].rect[1]]
        return rows[row] if len(rows) > row else None
    return j.wait(found, f"row {row} of the column {column!r}")


def menu_entry(j, prefix):
    """The enabled entry of the open popup menu whose caption starts so."""
    def found(screen):
        for node in screen.find("MenuItem"):
            if node.name.startswith(prefix) and node.enabled and node.parent is not None \
                    and node.parent.role != "MenuBar":
                return node
        return None
    return j.wait(found, f"the menu entry {prefix!r}")


def row_menu(j, entry=None, row=0):
    """Right-clicks the row (from 0) of the list's grid, whether the list has rows or not (for
    "Nouveau"), and chooses `entry` (none: the menu is left open). The list's grid tells no
    cells: its rows are 20 pixels high under a header of 19."""
    x, y, _, _ = j.wait_node("Table").rect
    j.click_at(x + 60, y + 28 + 20 * row, button=3)
    if entry is not None:
        j.click(menu_entry(j, entry))


def first_row_menu(j, entry=None):
    """The context menu of the list's first row, `entry` chosen in it."""
    row_menu(j, entry)


def enter_document(j, party, items):
    """In the new document window in front: the party's code typed in its header, then each
    (item, quantity) typed as a line of its grid."""
    code = j.wait_node("Button", "Code :")
    field = j.wait(lambda s: next((n for n in s.find("EditableText")
                                   if abs(n.rect[1] - code.rect[1]) < 8
                                   and n.rect[0] > code.rect[0]), None), "the code field")
    j.focus(field)
    j.type(party)
    j.key("Tab")
    j.press("PageTab", "Corps")
    for row, (item, quantity) in enumerate(items):
        j.click(cell_at(j, "Article", row))
        j.type(item)
        j.key("Tab")
        j.wait(lambda s, i=item: any(c.name == i for c in s.find("Cell")), f"the item {item}")
        j.key("Tab", "Tab")
        j.type(quantity)
        j.key("Return", "Down")
        j.wait(lambda s, r=row, q=quantity: cell_at(j, "Quantité", r).name == q + ",00",
               f"the quantity {quantity}")


def partial_delivery(j, entry, title, window, button, quantities, column="Qté à livrer",
                     then=None):
    """The first order of the list delivered (or received) in part: `quantities[row]` of its
    item lines typed in its `column`, none of the others, through `entry` of its menu, the
    per-order window `title`, the delivery `window` and its transfer `button` (see
    `transfer`); the delivery window is left open."""
    first_row_menu(j, entry)
    j.wait_window(re.compile("^" + re.escape(title)))
    for row, quantity in enumerate(quantities):
        j.click(cell_at(j, column, row))
        j.type(quantity)
        j.key("Return")
        j.wait(lambda s, r=row, q=quantity: cell_at(j, column, r).name == q + ",00",
               f"{quantity} to deliver on row {row}")
    j.press("Button", "OK")
    j.wait_window(window)
    transfer(j, window, button, then)


def transfer(j, window, button, then=None):
    """The orders ticked in the delivery (or reception) `window` carried over by its `button`,
    Non to the question `then` asked afterwards when there is one; the window is left open."""
    j.press("Button", button)
    j.wait_window("Traitement des commandes")
    j.press("Button", "OK")
    j.wait_text("Confirmez-vous l'opération ?")
    j.press("Button", "Oui")
    answer(j, "1 Pièce(s) générée(s)", "Non")
    if then is not None:
        answer(j, then, "Non")
    j.wait_window(window)


def deliver_whole(j):
    """The first order of the customer orders' list delivered whole ("Globale...", "Transfert en
    BL"), the delivery window closed."""
    open_list(j, "Ventes", "Commandes", "Commandes Client")
    first_row_menu(j, "Globale")
    j.wait_window(DELIVERY)
    transfer(j, DELIVERY, "Transfert en BL")
    j.press("Button", "Fermer", DELIVERY)
    j.wait_gone(DELIVERY)


def answer(j, message, button):
    """Answers the message box showing `message`, then waits for it to be gone: the window under
    it takes no click until then."""
    j.wait_text(message)
    j.press("Button", button)
    j.wait(lambda s: not any(message in (text or "") for text in s.texts()),
           f"the message {message!r} to close")


def carry(j, title):
    """The list's first document carried to a later stage through "Transférer une pièce" and
    its dialog of that title, the document made not opened."""
    first_row_menu(j, "Transférer une pièce")
    j.wait_window(re.compile("^" + re.escape(title)))
    j.press("Button", "OK")
    j.wait_text("Souhaitez-vous la ou les visualiser ou modifier ?")
    j.press("Button", "Non")


def copy_as_credit_note(j, kind="Facture", credit="Avoir"):
    """The list's first invoice (of `kind`: "Facture Fournisseur" on the purchase side) copied
    as a credit note ("Dupliquer", "Transformer en <credit>"), the copy written (its progress
    window gone) and not opened."""
    first_row_menu(j, "Dupliquer")
    j.wait_window(f"Copie {kind}")
    box = f"Transformer en {credit}"
    j.press("CheckBox", box)
    j.wait(lambda s: any("checked" in n.states for n in s.find("CheckBox", box)),
           "the credit note ticked")
    j.press("Button", "OK")
    j.wait_gone(f"Copie {kind}")
    j.wait_window(MAIN)


def credit_in_part(j, title, before, after):
    """The credit note just copied (the list's second row) opened as `title`, its first line's
    quantity `before` ("-5,00") typed over with `after` ("-2"), and saved."""
    row_menu(j, "Modifier", row=1)
    wait_document(j, title)
    quantity = j.wait(lambda s: cell_at(j, "Quantité", 0), "the credit note's quantity")
    assert quantity.name == before, quantity.name
    j.click(quantity, repeat=2)
    j.key("ctrl+a")
    j.type(after)
    j.key("Return")
    j.wait(lambda s: cell_at(j, "Quantité", 0).name == after + ",00", f"{after} given back")
    j.key("ctrl+s")
    answer(j, f"Enregistrer les modifications apportées à {title}", "Oui")
    wait_document(j, title)


def wait_document(j, title):
    """Waits for the document window whose title starts so (a tab of the main window)."""
    j.wait(lambda s: any(n.name.startswith(title) for n in s.find("Window")),
           f"the window {title!r}")


def save_and_close(j, title, question="Voulez-vous enregistrer la pièce ?"):
    """The document in front saved (Ctrl+S, then Oui to the question, a stored document's
    differing from a new one's) as `title`, then its window closed."""
    j.key("ctrl+s")
    j.wait_text(question)
    j.press("Button", "Oui")
    wait_document(j, title)
    j.menu("Fenêtre", "Tout fermer")
    j.wait(lambda s: not any(n.name.startswith(title) for n in s.find("Window")),
           f"the window {title!r} to close")


def close_box(j, title):
    """Closes the window of that title as its title bar's close box does (the window manager
    asks it to close). Alt+F4 goes through the X server as a user's keys do once the window is
    in front: sent to the window itself, the keys' releases would find it already gone, and the
    program would never hear Alt let go."""
    j._run(["xdotool", "search", "--name", title, "windowactivate", "--sync"])
    j.wait_window(title)
    j.key("alt+F4")
    j.wait_gone(title)

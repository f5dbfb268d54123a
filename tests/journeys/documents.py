"""What the sales and purchase journeys do alike in the document windows: a document's header
and lines typed in, a list's first row's context menu, and an order delivered or received in
part through its list."""
import re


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


def first_row_menu(j, entry=None):
    """Right-clicks the first row of the list's grid and chooses `entry` (none: the menu is
    left open)."""
    table = j.wait_node("Table")
    x, y, _, _ = table.rect
    j._run(["xdotool", "mousemove", "--sync", str(x + 60), str(y + 28), "click", "3"])
    if entry is not None:
        j.click(menu_entry(j, entry))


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
        j.click(cell_at(j, "CodeArticle", row))
        j.type(item)
        j.key("Tab")
        j.wait(lambda s, i=item: any(c.name == i for c in s.find("Cell")), f"the item {item}")
        j.key("Tab", "Tab")
        j.type(quantity)
        j.key("Return", "Down")
        j.wait(lambda s, r=row, q=quantity: cell_at(j, "Quantite", r).name == q + ",00",
               f"the quantity {quantity}")


def partial_delivery(j, entry, title, window, button, quantity):
    """The first order of the list delivered (or received) in part: `quantity` of its first
    line, none of the others, through `entry` of its menu, the per-order window `title`, the
    delivery `window` and its transfer `button`; the delivery window is left open."""
    first_row_menu(j, entry)
    j.wait_window(re.compile("^" + re.escape(title)))
    j.click(cell_at(j, "QuantiteALivrer", 0))
    j.type(quantity)
    j.key("Return", "Down")
    j.press("Button", "OK")
    j.wait_window(window)
    j.press("Button", button)
    j.wait_window("Traitement des commandes")
    j.press("Button", "OK")
    j.wait_text("Confirmez-vous l'opération ?")
    j.press("Button", "Oui")
    j.wait_text("1 Pièce(s) générée(s)")
    j.press("Button", "Non")
    j.wait_window(window)


def close_box(j, title):
    """Closes the window of that title as its title bar's close box does (the window manager
    asks it to close)."""
    j._run(["xdotool", "search", "--name", title, "windowactivate", "--sync",
            "key", "--clearmodifiers", "alt+F4"])
    j.wait_gone(title)

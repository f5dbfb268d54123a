"""The print dialogs' PDF output, as the journeys reach it: the "Aperçu" split button's menu."""
import re
import subprocess
import unicodedata

PRINT = "Impression des pièces"


def split_arrow(screen, dialog):
    """The arrow of the dialog's "Aperçu" split button: the unnamed button at its right end."""
    for button in screen.find("Button", "Aperçu", dialog):
        x, y, w, h = button.rect
        for node in button.window.nodes():
            nx, ny, nw, nh = node.rect
            if node.role == "Button" and not node.name and x < nx < x + w + 4 and \
                    y <= ny + nh / 2 <= y + h:
                return node
    return None


def save_pdf(j, dialog):
    """The print dialog's "Générer un PDF", from the menu of its split button: the PDF, under the
    name the program proposes, saved in the program's temporary folder (j.temp_home)."""
    j.click(j.wait(lambda s: split_arrow(s, dialog), "the arrow of the Aperçu button"))
    j.press("MenuItem", "Générer un PDF")
    j.wait_window("Enregistrer en PDF")
    proposed = j.wait_node("EditableText", "Nom du fichier :").value
    j.fill("Nom du fichier :", str(j.temp_home / proposed))
    j.key("Return")
    j.wait_gone("Enregistrer en PDF")
    j.wait_gone(dialog)


def printed(j, pattern):
    """The document in front printed to PDF (Ctrl+P, "Générer un PDF"), the file of the glob
    `pattern` waited for in the program's temporary folder; its text, ligatures undone, blanks
    made single."""
    j.key("ctrl+p")
    j.wait_window(PRINT)
    save_pdf(j, PRINT)
    pdf = j.wait_file(j.temp_home, pattern)
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True,
                          text=True, check=True).stdout
    return re.sub(r"\s+", " ", unicodedata.normalize("NFKC", text))

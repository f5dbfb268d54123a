#!/usr/bin/env python3
"""The demonstration dossier backed up from the menu into the backups' folder the dialog proposes,
then restored over itself once the replacement of its data is confirmed: each ends on its
message, which has the keyboard and whose OK, by Return, leaves the program running on the
dossier, opened again; the program quits well."""
# time-out: 240
import re

from journey import Journey, JourneyFailed

MAIN = re.compile(r"^Tarlenix\b")
BACKUP_DONE = "La sauvegarde du dossier est terminée"
RESTORE_DONE = "Le dossier a été restauré"


def answerable(j):
    """Waits for the message's OK to have the keyboard: the window manager gave it the focus."""
    j.wait(lambda s: any(n.focused for n in s.find("Button", "OK")), "OK to have the keyboard")


def reopened(j, message):
    """Waits for the message to close and the dossier to be open again, the program running."""
    j.wait(lambda s: not any(message in t for t in s.texts()), f"{message!r} to close")
    j.wait_node("Button", "Clients", MAIN)


with Journey("backup") as j:
    with j.step("first start: the demonstration dossier"):
        j.start()
        j.wait_window(MAIN)
        # The demonstration is made at the first start: its dashboard says it is open, and the
        # dossier's menu bar has replaced the one without a dossier.
        j.wait_text("Tableau de bord du")
    with j.step("the backup, into the file the dialog proposes"):
        j.menu("Fichier", "Sauvegarde...")
        j.wait_window("Sauvegarde du dossier")
        j.key("Return")
        j.wait_text(BACKUP_DONE)
    with j.step("its OK by Return: the dossier is open again"):
        answerable(j)
        j.key("Return")
        reopened(j, BACKUP_DONE)
    archives = sorted(j.home.rglob("Sauvegardes/*.zip"))
    if len(archives) != 1:
        raise JourneyFailed(f"one archive in the backups' folder expected, found {archives}")
    with j.step("the restore of that archive"):
        j.menu("Fichier", "Restauration...")
        j.wait_window("Restauration d'un dossier")
        j.fill("Nom du fichier :", str(archives[0]))
        j.key("Return")
    with j.step("the replacement of the dossier's data, confirmed"):
        j.wait_text("vont être remplacées par celles de la sauvegarde")
        j.press("Button", "Oui")
        j.wait_text(RESTORE_DONE)
    with j.step("its OK by Return: the dossier is open again"):
        answerable(j)
        j.key("Return")
        reopened(j, RESTORE_DONE)
    with j.step("quit"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

#!/usr/bin/env python3
"""The first start of the program, its main window, quitting from the menu, and starting again.
Each start waits, as the user does, for the demonstration dossier's dashboard: until the dossier
is open the menu bar is still being replaced by the dossier's own."""
import re

from journey import Journey

MAIN = re.compile(r"^Tarlenix\b")

with Journey("smoke") as j:
    with j.step("first start"):
        j.start()
        j.wait_window(MAIN)
    with j.step("the menu bar"):
        j.wait_text("Tableau de bord du")
        j.wait_node("MenuItem", "Fichier", MAIN)
    with j.step("quit from the menu"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()
    with j.step("start again"):
        j.start()
        j.wait_window(MAIN)
        j.wait_text("Tableau de bord du")
    with j.step("quit again"):
        j.menu("Fichier", "Quitter")
        j.wait_exit()

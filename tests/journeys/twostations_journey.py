#!/usr/bin/env python3
"""Two workstations on one dossier on a database server, each program on its own display: the
first puts its new dossier on the server from the File menu and creates a customer; both open
the customer's card; the first saves a new town, and the second, whose card still showed the
old one, is told when it starts typing and edits the latest values, so that both changes stay;
then the server restarts while the first is editing, the second takes the card, saves, and the
first one's save is refused instead of writing over it. The server holds what was saved."""
# time-out: 420
from journey import Journey
from records import ServerDossier
from server import Server

DOSSIER = "Hôtel d'Annecy"
MAIN = "Tarlenix - " + DOSSIER
PLACEMENT = "Placer le dossier sur un serveur"
CARD = "Fiche Clients : C0004"
CARD_EDITED = CARD + " *"


def field(j, label):
    """The card's field right of the caption `label`."""
    return j.wait_beside("StaticText", label, MAIN)


def shows(j, node, value):
    j.wait(lambda s: j._value_at(s, node) == value, f"the field to show {value!r}")


def replace(j, label, text):
    """Clicks into the card's field, replaces its text and waits until it shows it."""
    node = field(j, label)
    j.focus(node)
    j.key("ctrl+a")
    j.type(text)
    shows(j, node, text)


def save_field(j, label, text):
    """Replaces the text of the card's field, the card then in edit mode, and saves it."""
    replace(j, label, text)
    card_titled(j, CARD_EDITED)
    j.key("ctrl+s")
    card_titled(j, CARD)


def told_of_change(j, typed_in, changed):
    """The first key typed into the card's field `typed_in` tells that another station changed
    the field `changed` meanwhile; once told, the card shows the latest values."""
    j.focus(field(j, typed_in))
    j.key("End")
    j.type(" ")
    j.wait_text("Cette fiche vient d'être modifiée ailleurs")
    j.wait_text("Champs modifiés : " + changed)
    j.press("Button", "OK")


def card_titled(j, title):
    j.wait_node("Window", title, MAIN)


def open_card(j):
    j.menu("Données", "Tiers", "Clients")
    j.click(j.wait_node("Cell", "C0004", MAIN), repeat=2)
    card_titled(j, CARD)


with Server() as server, Journey("twostations") as a, \
        Journey("twostations", station="poste2") as b:
    office = a.scratch / "Bureau"
    office.mkdir()
    tdf = str(office / (DOSSIER + ".tdf"))

    with a.step("a new dossier opened on station 1"):
        a.run("create", str(office), DOSSIER)
        a.start(tdf, env=server.env)
        a.wait_window(MAIN)

    with a.step("the dossier put on the server from the File menu"):
        a.menu("Fichier", "Placer sur un serveur...")
        a.wait_window(PLACEMENT)
        a.wait_node("EditableText", None, PLACEMENT, value="hotel_d_annecy")
        a.wait_node("ComboBox", None, PLACEMENT, value=server.service)
        a.press("Button", "OK", PLACEMENT)
        a.wait_text("Le dossier va être fermé")
        a.press("Button", "Oui")
        a.wait_text("Le dossier est maintenant sur le serveur " + server.location("hotel_d_annecy"))
        a.press("Button", "OK")
        a.wait_window(MAIN)

    with a.step("a customer created on station 1"):
        a.menu("Données", "Tiers", "Clients")
        a.wait_node("Window", "Clients", MAIN)
        a.menu("Edition", "Nouveau")
        card_titled(a, "<Nouvelle> Fiche Clients")
        replace(a, "Code :", "C0004")
        replace(a, "Raison Sociale :", "Hôtel du Lac")
        replace(a, "Ville :", "Annecy")
        a.key("ctrl+s")
        card_titled(a, CARD)

    with b.step("station 2 opens the dossier from the server, and the customer's card"):
        b.start(tdf, env=server.env)
        b.wait_window(MAIN)
        open_card(b)
        shows(b, field(b, "Ville :"), "Annecy")

    with a.step("station 1 saves a new town"):
        save_field(a, "Ville :", "Annecy Nord")

    with b.step("station 2 starts typing: told, it edits the latest values"):
        told_of_change(b, "Raison Sociale :", "Ville")
        shows(b, field(b, "Ville :"), "Annecy Nord")
        save_field(b, "Raison Sociale :", "Hôtel du Lac et Spa")

    with a.step("station 1 edits the card, and the server restarts"):
        # Its card still shows the name station 2 replaced: the first key brings it.
        told_of_change(a, "Ville :", "Raison sociale")
        shows(a, field(a, "Raison Sociale :"), "Hôtel du Lac et Spa")
        replace(a, "Ville :", "Annecy Centre")
        card_titled(a, CARD_EDITED)
        server.restart()

    with b.step("station 2 takes the card the restart freed, and saves"):
        save_field(b, "Ville :", "Annecy Sud")

    with a.step("station 1's save is refused and shows station 2's town"):
        a.key("ctrl+s")
        a.wait_text("Vos modifications n'ont pas été enregistrées")
        a.press("Button", "OK")
        shows(a, field(a, "Ville :"), "Annecy Sud")
        card_titled(a, CARD)

    with b.step("both quit"):
        for station in (a, b):
            station.menu("Fichier", "Quitter")
            station.wait_exit()

    shop = ServerDossier(server.location("hotel_d_annecy"), a.source, server.env)
    customers = [(c["sCliCode"], c["sCliRaisonSoc"], c["VilleFact"])
                 for c in shop.records("Client")]
    assert customers == [("C0004", "Hôtel du Lac et Spa", "Annecy Sud")], customers
    assert shop.records("Connexions") == [], "both stations unregistered"

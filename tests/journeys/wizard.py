"""The new-dossier wizard as the journeys walk it: its first page given the company's name, its
address page given the street, the postal code and the town."""

WIZARD = "Création d'une Société"


def company_page(j, company, folder):
    """The wizard opened from the File menu, the company's name typed on its first page (the
    dossier's folder, named after it, shown), then on to the next page."""
    j.menu("Fichier", "Nouveau...")
    j.wait_window(WIZARD)
    # The page opens at its size, the keyboard in its first field.
    j.wait_node("EditableText", "Quelle est la raison sociale de la société ?")
    j.type(company)
    j.wait_text(folder, WIZARD)
    j.press("Button", "Suivant >", WIZARD)


def address_page(j, street, postcode, town):
    """On the address page: the street, the postal code, then the town typed after it (the
    postal code proposes one)."""
    j.wait_text("Vous pouvez maintenant saisir l'adresse de la société", WIZARD)
    j.fill("Adresse :", street)
    j.fill("CP / Ville :", postcode)
    j.key("Tab")
    j.type(town)
    j.wait_node("EditableText", None, WIZARD, value=town)

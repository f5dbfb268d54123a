// The line's description, its long text kept apart from the line record, as a column of the
// lines grid: shown and typed as plain text, the text typed kept with the handler until the line
// is written, so that the lines the grid reads meanwhile never lend it theirs.
#include "entry/lines/FactureMsg.h"

#include "core/ResourceText.h"
#include "documents/CLigne.h"
#include "entry/FactureDoc.h"
#include "resources/StringIds.h"

namespace {
// The plain text of a description, without the line breaks that end it.
Chaine TexteSeul(const std::string& description) {
    Chaine texte(description.c_str());
    if (texte.IsRtf())
        texte.RtfToText();
    return texte.TrimRight(Chaine("\r\n"));
}
} // namespace

bool CFactureMsg::IsTextCol(uint32_t column, Chaine& title) {
    if (column != kColTexte2)
        return false;
    title = tx::core::ResourceText(tx::res::ids::kColonneDescription);
    return true;
}

Chaine CFactureMsg::GetColText(uint32_t column, bool edited) {
    if (column != kColTexte2)
        return Chaine();
    return TexteSeul(edited && m_descriptionSaisie ? *m_descriptionSaisie : Lignes().Description());
}

bool CFactureMsg::SetColText(uint32_t column, const Chaine& text) {
    if (column != kColTexte2)
        return false;
    // The text the line already has leaves its description as it is, with its formatting.
    if (text == TexteSeul(Lignes().Description())) {
        m_descriptionSaisie.reset();
        return true;
    }
    Chaine description(text);
    if (!description.IsEmpty())
        description.SetRtfFromText(Chaine());
    m_descriptionSaisie = std::string(description.c_str());
    return true;
}

void CFactureMsg::PrendDescriptionSaisie() {
    if (m_descriptionSaisie)
        Lignes().SetDescription(*m_descriptionSaisie);
}

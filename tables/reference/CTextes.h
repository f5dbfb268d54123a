// Standard texts: named rich texts. The document footer and the reverse-charge mention are
// created with their default wording when the company record is created; a text the user names
// as a mention the documents print (an intra-EU sale's, an export's) takes its default's place.
#pragma once

#include "dictionary/rec/Textes.h"
#include "dossier/GDataTable.h"

class CSociete;

// Lets the user edit a rich text (the document footer's dialog); false when cancelled.
class IEditeurTexte {
public:
    virtual ~IEditeurTexte() = default;
    virtual bool Edite(Chaine& rtf) = 0;
};

class CTextes : public GDataTable {
public:
    CTextes();

    tx::rec::Textes Rec() const { return tx::rec::Textes(GetBuffer()); }

    // Positions on the text named by the string (over the name's length); -1 when absent.
    int32_t GetEqualNom(uint32_t nameId);
    // The plain text of the text named by the string; empty when absent.
    Chaine GetTexteNom(uint32_t nameId);
    // The plain text of the text found by key 0; empty when absent.
    Chaine GetTexte(const void* key, int keyLength);
    // Adds a text named by one string with the default wording of another; its identifier,
    // 0 when it cannot be written.
    int32_t CreeTexte(uint32_t nameId, uint32_t defaultId);
    // The plain text of the text named by the string, or the default wording of the other
    // string when the dossier has no text of that name.
    Chaine GetTexteNomOuDefaut(uint32_t nameId, uint32_t defaultId);
    // A text as one line, for a mention: its line breaks and tabs become blanks, the blanks at
    // its ends go.
    static Chaine SurUneLigne(const Chaine& texte);
    // Creates the footer and reverse-charge texts that do not exist yet.
    void InitTextesDefaut();
    // The identifier of the footer (reverse-charge) text this object created; 0 when it
    // existed already.
    int32_t GetIdTextePied();
    int32_t GetIdTexteAutoLiquidation();
    // The identifier of the footer text, created with its default wording when there is none;
    // 0 when it cannot be written.
    int32_t GetNumTextePied();
    // Edits the company's footer text, creating it (and recording it in the company record,
    // in the same transaction) when the company names none; the engine's result, -1 when
    // cancelled or not written.
    int32_t EditTextePied(CSociete& societe, IEditeurTexte& editeur);

    static constexpr int kTable = tx::rec::Textes::kTable;

private:
    Chaine TexteCourant() const;

    int32_t m_idTextePied = 0;
    int32_t m_idTexteAutoLiquidation = 0;
};

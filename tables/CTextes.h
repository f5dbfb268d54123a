// Standard texts: named rich texts. The document footer and the reverse-charge mention are
// created with their default wording when the company record is created.
#pragma once

#include "dictionary/rec/Textes.h"
#include "dossier/GDataTable.h"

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
    // Creates the footer and reverse-charge texts that do not exist yet.
    void InitTextesDefaut();
    // The identifier of the footer (reverse-charge) text this object created; 0 when it
    // existed already.
    int32_t GetIdTextePied();
    int32_t GetIdTexteAutoLiquidation();

    static constexpr int kTable = 7933;

private:
    Chaine TexteCourant() const;

    int32_t m_idTextePied = 0;
    int32_t m_idTexteAutoLiquidation = 0;
};

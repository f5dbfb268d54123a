// The lookup edits of the codes of items, item families, suppliers, customers and price grids,
// and the pair of bounds the selection pages of the wizards build from two of them. An edit adds
// nothing to GEditCombo but its type; the pair binds the lower edit empty and the upper one on
// the table's last code, keeps the label beside each edit on the record it holds, and checks
// the bounds before the page goes on.
#pragma once

#include "windows/controls/GEditCombo.h"
#include "windows/controls/LookupEdits.h"

#include <cstdint>
#include <string>

class CWnd;

class EEditCodeArt : public GEditCombo {};
class EEditCodeFam : public GEditCombo {};
class EEditCodeFrn : public GEditCombo {};
class EEditCodeGT : public GEditCombo {};
class EEditCodeCli : public GEditCombo {};

namespace tx::windows {

// Where a table's code and label lie in its record; a label with a first part reads
// "<first part> - <label>".
struct CodeLabel {
    LookupRef ref;
    uint32_t codeWidth;
    uint32_t labelOffset;
    uint32_t labelWidth;
    uint32_t firstOffset = 0;
    uint32_t firstWidth = 0;
};

inline constexpr CodeLabel kArticles{LookupRef::Article, 17, 17, 81};
inline constexpr CodeLabel kFamilles{LookupRef::Famille, 9, 9, 33};
inline constexpr CodeLabel kClients{LookupRef::Client, 11, 11, 52};
inline constexpr CodeLabel kFamillesClients{LookupRef::FamilleClient, 7, 7, 33};
inline constexpr CodeLabel kFournisseurs{LookupRef::Fournisseur, 11, 11, 52};
inline constexpr CodeLabel kGrillesTarifs{LookupRef::GrilleTarifs, 7, 7, 33};
inline constexpr CodeLabel kArtMasters{LookupRef::ArtMaster, 8, 8, 81};
inline constexpr CodeLabel kGammes1{LookupRef::Gamme1, 10, 10, 33};
inline constexpr CodeLabel kGammes2{LookupRef::Gamme2, 10, 10, 33};
inline constexpr CodeLabel kGammes3{LookupRef::Gamme3, 10, 10, 33};
inline constexpr CodeLabel kCollections{LookupRef::Collection, 7, 7, 33};
inline constexpr CodeLabel kLocalisations{LookupRef::Localisation, 7, 7, 33};
inline constexpr CodeLabel kFamillesFournisseurs{LookupRef::FamilleFourn, 7, 7, 33};
inline constexpr CodeLabel kRepresentants{LookupRef::Representant, 7, 7, 52};
// The representatives available on the handheld devices, shown by first name and name.
inline constexpr CodeLabel kRepresentantsPDA{LookupRef::RepresentantActif, 7, 7, 52, 59, 21};

// Makes `edit` over the page's place-holder `id` and binds it to the code at the start of the
// record of its table, empty (kPlain) or on the last record; `attente` (the code's width) holds
// the value while the table is made. False when the table cannot be opened.
bool LieCodeLookup(CWnd& page, GEditCombo& edit, unsigned id, const CodeLabel& table, LookupEnd end,
                   char* attente);
// The label of the record `edit` shows.
std::string LibelleLookup(const GEditCombo& edit, const CodeLabel& table);

class BornesPaire {
public:
    BornesPaire(GEditCombo& de, GEditCombo& a, unsigned idDe, unsigned idA, unsigned libelleDe,
                unsigned libelleA, const CodeLabel& table);

    // Makes the two edits over the page's place-holders and binds them; false when the table
    // cannot be opened.
    bool Init(CWnd& page);
    // A lookup took a value (2132) or an edit's value changed (2125): the label beside that
    // edit follows it.
    void Refresh(unsigned editId);
    // The codes at the starts of the two lookups' records.
    std::string De() const;
    std::string A() const;
    // 0 when the bounds may be used, else the message that refuses them: no bound at all, or
    // an upper bound before the lower one (an empty upper bound with a lower one included).
    uint32_t Refus() const;
    // Shows the refusal, if any, over the page; true when the bounds may be used.
    bool Verifie(CWnd& page) const;
    GEditCombo& EditDe() const { return m_de; }
    GEditCombo& EditA() const { return m_a; }

private:
    static std::string Code(const GEditCombo& edit, uint32_t width);
    void MontreLibelle(const GEditCombo& edit, unsigned libelleId);

    GEditCombo& m_de;
    GEditCombo& m_a;
    unsigned m_idDe, m_idA, m_libelleDe, m_libelleA;
    CodeLabel m_table;
    CWnd* m_page = nullptr;
    char m_attente[2][128] = {};
};

} // namespace tx::windows

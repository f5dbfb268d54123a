// The lookup edits of the program's references, and the binders that tie any lookup edit to
// its table and key in one call. A range of codes is a pair of edits: the "from" edit bound
// plainly, the "to" edit bound with `kShowLast`, which shows the last record of the key so
// that the default range covers the whole table.
#pragma once

#include "dictionary/rec/Gamme1.h"
#include "windows/controls/GEditCombo.h"

#include <cstdint>
#include <functional>

// Lookup edits that differ from GEditCombo by their class only.
#define TX_LOOKUP_EDIT(name)                                                                       \
    class name : public GEditCombo {                                                               \
        DECLARE_DYNCREATE(name)                                                                    \
    };
TX_LOOKUP_EDIT(EEditAffaire)
TX_LOOKUP_EDIT(EEditArtMaster)
TX_LOOKUP_EDIT(EEditLibArtMaster)
TX_LOOKUP_EDIT(EEditBanque)
TX_LOOKUP_EDIT(EEditCodePromo)
TX_LOOKUP_EDIT(EEditCodeRepr)
TX_LOOKUP_EDIT(EEditCollection)
TX_LOOKUP_EDIT(EEditLibCollection)
TX_LOOKUP_EDIT(EEditDepot)
TX_LOOKUP_EDIT(EEditDevises)
TX_LOOKUP_EDIT(EEditFamCliCode)
TX_LOOKUP_EDIT(EEditFamFrnCode)
TX_LOOKUP_EDIT(EEditFraisPort)
TX_LOOKUP_EDIT(EEditGamme1)
TX_LOOKUP_EDIT(EEditGamme2)
TX_LOOKUP_EDIT(EEditGamme3)
TX_LOOKUP_EDIT(EEditLocal)
TX_LOOKUP_EDIT(EEditModeRegl)
TX_LOOKUP_EDIT(EEditNAF)
TX_LOOKUP_EDIT(EEditLibNaturesOffres)
TX_LOOKUP_EDIT(EEditNC8)
TX_LOOKUP_EDIT(EEditPays)
TX_LOOKUP_EDIT(EEditRemise)
TX_LOOKUP_EDIT(EEditLibTextes)
TX_LOOKUP_EDIT(EEditUnites)
#undef TX_LOOKUP_EDIT

// The range edit: bound to the range table whose id its host stores (20002, 20009, 20016).
class EEditGamme : public GEditCombo {
    DECLARE_DYNCREATE(EEditGamme)
public:
    uint32_t rangeTableId = tx::rec::Gamme1::kTable;
};

// The item-supplier edit: its list is sorted by the item-supplier rubric 1104.
class EEditComboArtFourn : public GEditCombo {
    DECLARE_DYNCREATE(EEditComboArtFourn)
public:
    EEditComboArtFourn() { SetDefaultRubric(1104); }
    // The supplier whose items the field offers first (its list's "Fournisseur actuel").
    const char* m_supplierCode = nullptr;
};

// Where the application's current document kind comes from (the shell installs it).
void SetCurrentPieceKindSource(std::function<uint8_t()> source);

// The customer edit of a document: it keeps the document kind current when it was made.
class EEditComboClientPiece : public GEditCombo {
    DECLARE_DYNCREATE(EEditComboClientPiece)
public:
    EEditComboClientPiece();
    uint8_t GetPieceKind() const { return m_pieceKind; }

private:
    uint8_t m_pieceKind;
};

// What a binder binds: a table and one of its keys.
enum class LookupRef {
    Affaire,
    LibAffaire,
    Article,
    LibArticle,
    ArtMaster,
    LibArtMaster,
    Banque,
    LibBanque,
    BaremeEcoMobilier,
    Client,
    LibClient,
    Collection,
    LibCollection,
    CondLiv,
    LibCondLiv,
    CodePostal,
    Ville,
    DEEE,
    Departement,
    LibDepartement,
    Depot,
    LibDepot,
    Devise,
    LibDevise,
    EcoMobilier,
    Famille,
    LibFamille,
    FamilleClient,
    LibFamilleClient,
    FamilleFourn,
    LibFamilleFourn,
    FraisPort,
    LibFraisPort,
    Fournisseur,
    LibFournisseur,
    Gamme1,
    Gamme2,
    Gamme3,
    GrilleTarifs,
    LibGrilleTarifs,
    Localisation,
    LibLocalisation,
    ModeRegl,
    LibModeRegl,
    ModeTransport,
    LibModeTransport,
    NAF,
    LibNAF,
    LibNaturesOffres,
    NatureTrans,
    LibNatureTrans,
    NC8,
    LibPays,
    Promo,
    LibPromo,
    Remise,
    LibRemise,
    Representant,
    LibRepresentant,
    RepresentantActif,
    LibTextes,
    Unite,
    LibUnite,
};

enum class LookupEnd { kPlain, kShowLast };

// Binds `edit` to a new object of the reference's table on its key, which the edit owns. With
// kShowLast the edit shows the key's last record (a reference that shows no record, such as
// postcodes and promotions, stays empty). Towns and departments of `country` only where the
// reference is limited to the dossier's country. False when the table or key does not exist.
bool BindLookup(GEditCombo& edit, LookupRef ref, LookupEnd end = LookupEnd::kPlain,
                int16_t country = 0);
// The range edit on its host's range table, showing field `shownField` (its key 0).
bool BindRangeLookup(EEditGamme& edit, LookupEnd end = LookupEnd::kPlain);

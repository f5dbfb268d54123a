// The lookup edits of the references and their binders.
#include "windows/controls/LookupEdits.h"

#include "dossier/DossierApp.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

IMPLEMENT_DYNCREATE(EEditAffaire, GEditCombo)
IMPLEMENT_DYNCREATE(EEditArtMaster, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibArtMaster, GEditCombo)
IMPLEMENT_DYNCREATE(EEditBanque, GEditCombo)
IMPLEMENT_DYNCREATE(EEditCollection, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibCollection, GEditCombo)
IMPLEMENT_DYNCREATE(EEditDepot, GEditCombo)
IMPLEMENT_DYNCREATE(EEditDevises, GEditCombo)
IMPLEMENT_DYNCREATE(EEditFraisPort, GEditCombo)
IMPLEMENT_DYNCREATE(EEditGamme1, GEditCombo)
IMPLEMENT_DYNCREATE(EEditGamme2, GEditCombo)
IMPLEMENT_DYNCREATE(EEditGamme3, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLocal, GEditCombo)
IMPLEMENT_DYNCREATE(EEditModeRegl, GEditCombo)
IMPLEMENT_DYNCREATE(EEditNAF, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibNaturesOffres, GEditCombo)
IMPLEMENT_DYNCREATE(EEditNC8, GEditCombo)
IMPLEMENT_DYNCREATE(EEditPays, GEditCombo)
IMPLEMENT_DYNCREATE(EEditRemise, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibTextes, GEditCombo)
IMPLEMENT_DYNCREATE(EEditUnites, GEditCombo)
IMPLEMENT_DYNCREATE(EEditGamme, GEditCombo)
IMPLEMENT_DYNCREATE(EEditComboArtFourn, GEditCombo)
IMPLEMENT_DYNCREATE(EEditComboClientPiece, GEditCombo)

namespace {

std::function<uint8_t()>& PieceKindSource() {
    static std::function<uint8_t()> source;
    return source;
}

} // namespace

void SetCurrentPieceKindSource(std::function<uint8_t()> source) {
    PieceKindSource() = std::move(source);
}

EEditComboClientPiece::EEditComboClientPiece()
    : m_pieceKind(PieceKindSource() ? PieceKindSource()() : 0) {}

namespace {

// How a binder shows a record after binding.
enum class Shows {
    kAsAsked,     // the last record when asked for, else none
    kNothing,     // never a record (the binder pair is the same)
    kFirstOrLast, // within the dossier's country: the first record, or the last when asked
};

struct Binder {
    uint32_t table;
    int key;
    Shows shows = Shows::kAsAsked;
    bool byCountry = false;  // the key is limited to the dossier's country
    int activeFlagByte = -1; // record byte that must be 1 (leads the key)
};

Binder BinderOf(LookupRef ref) {
    using R = LookupRef;
    switch (ref) {
    case R::Affaire:
        return {16020, 0};
    case R::LibAffaire:
        return {16020, 1};
    case R::Article:
        return {1116, 0};
    case R::LibArticle:
        return {1116, 1};
    case R::ArtMaster:
        return {19744, 0};
    case R::LibArtMaster:
        return {19744, 2};
    case R::Banque:
        return {1161, 0};
    case R::LibBanque:
        return {1161, 1};
    case R::BaremeEcoMobilier:
        return {28045, 1};
    case R::Client:
        return {1190, 0};
    case R::LibClient:
        return {1190, 1};
    case R::Collection:
        return {20023, 0};
    case R::LibCollection:
        return {20023, 1};
    case R::CondLiv:
        return {1338, 0};
    case R::LibCondLiv:
        return {1338, 1};
    case R::CodePostal:
        return {2145, 0, Shows::kNothing};
    case R::Ville:
        return {2145, 1, Shows::kAsAsked, true};
    case R::DEEE:
        return {22613, 1};
    case R::Departement:
        return {1349, 0, Shows::kFirstOrLast, true};
    case R::LibDepartement:
        return {1349, 1, Shows::kFirstOrLast, true};
    case R::Depot:
        return {1362, 0};
    case R::LibDepot:
        return {1362, 1};
    case R::Devise:
        return {7392, 0};
    case R::LibDevise:
        return {7392, 1};
    case R::EcoMobilier:
        return {27941, 3};
    case R::Famille:
        return {1379, 0};
    case R::LibFamille:
        return {1379, 1};
    case R::FamilleClient:
        return {4761, 0};
    case R::LibFamilleClient:
        return {4761, 1};
    case R::FamilleFourn:
        return {10059, 0};
    case R::LibFamilleFourn:
        return {10059, 1};
    case R::FraisPort:
        return {1522, 0};
    case R::LibFraisPort:
        return {1522, 1};
    case R::Fournisseur:
        return {1427, 0};
    case R::LibFournisseur:
        return {1427, 1};
    case R::Gamme1:
        return {20002, 0};
    case R::Gamme2:
        return {20009, 0};
    case R::Gamme3:
        return {20016, 0};
    case R::GrilleTarifs:
        return {16654, 0};
    case R::LibGrilleTarifs:
        return {16654, 1};
    case R::Localisation:
        return {1878, 0};
    case R::LibLocalisation:
        return {1878, 1};
    case R::ModeRegl:
        return {1902, 0};
    case R::LibModeRegl:
        return {1902, 1};
    case R::ModeTransport:
        return {9006, 0};
    case R::LibModeTransport:
        return {9006, 1};
    case R::NAF:
        return {14086, 0};
    case R::LibNAF:
        return {14086, 1};
    case R::LibNaturesOffres:
        return {19410, 1};
    case R::NatureTrans:
        return {9034, 0};
    case R::LibNatureTrans:
        return {9034, 1};
    case R::NC8:
        return {15431, 0};
    case R::LibPays:
        return {1991, 1};
    case R::Promo:
        return {15023, 0, Shows::kNothing};
    case R::LibPromo:
        return {15023, 1};
    case R::Remise:
        return {2104, 0};
    case R::LibRemise:
        return {2104, 1};
    case R::Representant:
        return {2118, 0};
    case R::LibRepresentant:
        return {2118, 1};
    case R::RepresentantActif:
        return {2118, 2, Shows::kAsAsked, false, 766};
    case R::LibTextes:
        return {7933, 1};
    case R::Unite:
        return {2132, 0};
    case R::LibUnite:
        return {2132, 1};
    }
    return {0, 0};
}

// Whether the key begins with a 16-bit country number followed by more.
bool LeadsWithCountry(const DKey& key) {
    const auto& segments = key.GetSegments();
    return segments.size() > 1 && segments.front().width == 2;
}

bool Bind(GEditCombo& edit, const Binder& binder, LookupEnd end, int16_t country) {
    std::unique_ptr<EDataTable> table = DossierApp::AllocTable(binder.table);
    const DRubricTable* rubric = table && table->IsOpen() ? table->GetRubric() : nullptr;
    const DKey* key = rubric ? rubric->GetKey(binder.key) : nullptr;
    if (!key)
        return false;
    EDataTable& t = *table;
    edit.AdoptTable(std::move(table), binder.key, -1);
    if (binder.activeFlagByte >= 0 && binder.activeFlagByte < t.GetSizeBuffer()) {
        edit.SetSegment(LookupSegment{Chaine("\x01"), true, false});
        t.GetBuffer()[binder.activeFlagByte] = 1;
        const char active = 1;
        t.SetKeyRange(binder.key, &active, 1, nullptr, 0);
    }
    if (binder.byCountry && LeadsWithCountry(*key)) {
        // The country leads the key: typed codes are sought within it, and a chosen record
        // gives the field after it.
        t.SetKeyRange(binder.key, &country, 2, nullptr, 0);
        edit.SetSegment(
            LookupSegment{Chaine(reinterpret_cast<const char*>(&country), 2), true, false});
        const DVariable* shown = key->GetSegments()[1].variable;
        edit.SetShownField(shown->GetOffset(), shown->GetWidth());
    }
    const bool last = end == LookupEnd::kShowLast;
    switch (binder.shows) {
    case Shows::kNothing:
        t.InitBuffer();
        edit.ValueInString();
        break;
    case Shows::kAsAsked:
        if (last)
            edit.SetData(t.GetLast());
        break;
    case Shows::kFirstOrLast:
        edit.SetData(last ? t.GetLast() : t.GetFirst());
        break;
    }
    return true;
}

} // namespace

bool BindLookup(GEditCombo& edit, LookupRef ref, LookupEnd end, int16_t country) {
    return Bind(edit, BinderOf(ref), end, country);
}

bool BindRangeLookup(EEditGamme& edit, LookupEnd end) {
    return Bind(edit, Binder{edit.rangeTableId, 0}, end, 0);
}

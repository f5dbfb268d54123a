// The lookup edits of the references and their binders.
#include "windows/controls/LookupEdits.h"

#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Textes.h"
#include "dictionary/rec/Unite.h"
#include "dictionary/rec/Villes.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

// Each class declared with DECLARE_DYNCREATE needs its matching line here, which lets the
// framework create the control from its runtime class through the default constructor.
IMPLEMENT_DYNCREATE(EEditAffaire, GEditCombo)
IMPLEMENT_DYNCREATE(EEditArtMaster, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibArtMaster, GEditCombo)
IMPLEMENT_DYNCREATE(EEditBanque, GEditCombo)
IMPLEMENT_DYNCREATE(EEditCodePromo, GEditCombo)
IMPLEMENT_DYNCREATE(EEditCodeRepr, GEditCombo)
IMPLEMENT_DYNCREATE(EEditCollection, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibCollection, GEditCombo)
IMPLEMENT_DYNCREATE(EEditDepot, GEditCombo)
IMPLEMENT_DYNCREATE(EEditDevises, GEditCombo)
IMPLEMENT_DYNCREATE(EEditFamCliCode, GEditCombo)
IMPLEMENT_DYNCREATE(EEditFamFrnCode, GEditCombo)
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

// The function-local static is built on first use, so a source can be installed or read during
// start-up whatever the order in which static objects are initialised.
std::function<uint8_t()>& PieceKindSource() {
    static std::function<uint8_t()> source;
    return source;
}

} // namespace

// Replaces the source for edits made afterwards; an edit that already exists keeps the kind it
// read in its constructor.
void SetCurrentPieceKindSource(std::function<uint8_t()> source) {
    PieceKindSource() = std::move(source);
}

// The source is called once, here, so later changes of document kind do not reach this edit. With
// no source installed the kind is 0, since calling an empty std::function would throw.
EEditComboClientPiece::EEditComboClientPiece()
    : m_pieceKind(PieceKindSource() ? PieceKindSource()() : 0) {}

namespace {

// How a binder shows a record after binding.
enum class Shows {
    kAsAsked,     // the last record when asked for, else none
    kNothing,     // never a record (the binder pair is the same)
    kFirstOrLast, // within the dossier's country: the first record, or the last when asked
};

// One row of the reference table: what Bind needs to attach an edit. The defaults describe the
// plain case, so an entry names only a table and a key number unless it restricts the key or shows
// records differently.
struct Binder {
    uint32_t table;
    int key;
    Shows shows = Shows::kAsAsked;
    bool byCountry = false;  // the key is limited to the dossier's country
    // An offset into the record buffer, not a key or field number; -1 means that the key has no
    // such flag.
    int activeFlagByte = -1; // record byte that must be 1 (leads the key)
};

// Maps each reference to its row. Key numbers belong to the individual table and follow no common
// rule: the Lib entry is often key 1, but it is key 2 for ArtMaster and Banque, so check the
// table's rubric before adding a case. A new LookupRef value needs a case here, or it ends at the
// {0, 0} after the switch.
Binder BinderOf(LookupRef ref) {
    using R = LookupRef;
    switch (ref) {
    case R::Affaire:
        return {tx::rec::Affaire::kTable, 0};
    case R::LibAffaire:
        return {tx::rec::Affaire::kTable, 1};
    case R::Article:
        return {tx::rec::Article::kTable, 0};
    case R::LibArticle:
        return {tx::rec::Article::kTable, 1};
    case R::ArtMaster:
        return {tx::rec::ArtMaster::kTable, 0};
    case R::LibArtMaster:
        return {tx::rec::ArtMaster::kTable, 2};
    case R::Banque:
        return {tx::rec::Banque::kTable, 0};
    case R::LibBanque:
        return {tx::rec::Banque::kTable, 2};
    case R::BaremeEcoMobilier:
        return {tx::rec::BaremeEcoMobilier::kTable, 1};
    case R::Client:
        return {tx::rec::Client::kTable, 0};
    case R::LibClient:
        return {tx::rec::Client::kTable, 1};
    case R::Collection:
        return {tx::rec::Collection::kTable, 0};
    case R::LibCollection:
        return {tx::rec::Collection::kTable, 1};
    case R::CondLiv:
        return {tx::rec::CondLiv::kTable, 0};
    case R::LibCondLiv:
        return {tx::rec::CondLiv::kTable, 1};
    case R::CodePostal:
        // Stays blank even when the caller asks for the last record, so a "from" and "to" pair
        // bound on this reference starts out identical.
        return {tx::rec::Villes::kTable, 0, Shows::kNothing};
    case R::Ville:
        // Limited to one country like the departments, yet a plain binding shows no record; only
        // kShowLast fills the edit.
        return {tx::rec::Villes::kTable, 1, Shows::kAsAsked, true};
    case R::DEEE:
        return {tx::rec::DEEE::kTable, 1};
    case R::Departement:
        // A plain binding already shows the country's first department and kShowLast its last, so
        // a pair of edits spans the whole country from the start.
        return {tx::rec::Depart::kTable, 0, Shows::kFirstOrLast, true};
    case R::LibDepartement:
        return {tx::rec::Depart::kTable, 1, Shows::kFirstOrLast, true};
    case R::Depot:
        return {tx::rec::Depot::kTable, 0};
    case R::LibDepot:
        return {tx::rec::Depot::kTable, 1};
    case R::Devise:
        return {tx::rec::Devises::kTable, 0};
    case R::LibDevise:
        return {tx::rec::Devises::kTable, 1};
    case R::EcoMobilier:
        return {tx::rec::EcoMobilier::kTable, 3};
    case R::Famille:
        return {tx::rec::Famille::kTable, 0};
    case R::LibFamille:
        return {tx::rec::Famille::kTable, 1};
    case R::FamilleClient:
        return {tx::rec::FamCli::kTable, 0};
    case R::LibFamilleClient:
        return {tx::rec::FamCli::kTable, 1};
    case R::FamilleFourn:
        return {tx::rec::FamilleFourn::kTable, 0};
    case R::LibFamilleFourn:
        return {tx::rec::FamilleFourn::kTable, 1};
    case R::FraisPort:
        return {tx::rec::FraisPort::kTable, 0};
    case R::LibFraisPort:
        return {tx::rec::FraisPort::kTable, 1};
    case R::Fournisseur:
        return {tx::rec::Fourn::kTable, 0};
    case R::LibFournisseur:
        return {tx::rec::Fourn::kTable, 1};
    case R::Gamme1:
        return {tx::rec::Gamme1::kTable, 0};
    case R::Gamme2:
        return {tx::rec::Gamme2::kTable, 0};
    case R::Gamme3:
        return {tx::rec::Gamme3::kTable, 0};
    case R::GrilleTarifs:
        return {tx::rec::GrilleTarifs::kTable, 0};
    case R::LibGrilleTarifs:
        return {tx::rec::GrilleTarifs::kTable, 1};
    case R::Localisation:
        return {tx::rec::Localisation::kTable, 0};
    case R::LibLocalisation:
        return {tx::rec::Localisation::kTable, 1};
    case R::ModeRegl:
        return {tx::rec::ModeRegl::kTable, 0};
    case R::LibModeRegl:
        return {tx::rec::ModeRegl::kTable, 1};
    case R::ModeTransport:
        return {tx::rec::ModeTransport::kTable, 0};
    case R::LibModeTransport:
        return {tx::rec::ModeTransport::kTable, 1};
    case R::NAF:
        return {tx::rec::NAF::kTable, 0};
    case R::LibNAF:
        return {tx::rec::NAF::kTable, 1};
    case R::LibNaturesOffres:
        // The one entry whose table is given as a number instead of through a record's kTable
        // constant.
        return {19410, 1};
    case R::NatureTrans:
        return {tx::rec::NatTrans::kTable, 0};
    case R::LibNatureTrans:
        return {tx::rec::NatTrans::kTable, 1};
    case R::NC8:
        return {tx::rec::CNC8::kTable, 0};
    case R::LibPays:
        return {tx::rec::Pays::kTable, 1};
    case R::Promo:
        return {tx::rec::Promo::kTable, 0, Shows::kNothing};
    case R::LibPromo:
        return {tx::rec::Promo::kTable, 1};
    case R::Remise:
        return {tx::rec::Remise::kTable, 0};
    case R::LibRemise:
        return {tx::rec::Remise::kTable, 1};
    case R::Representant:
        return {tx::rec::Representant::kTable, 0};
    case R::LibRepresentant:
        return {tx::rec::Representant::kTable, 1};
    case R::RepresentantActif:
        // Key 2 starts with the flag stored at byte 766 of the record. Bind fixes that byte to 1,
        // so the edit works only on the records that carry it.
        return {tx::rec::Representant::kTable, 2, Shows::kAsAsked, false, 766};
    case R::LibTextes:
        return {tx::rec::Textes::kTable, 1};
    case R::Unite:
        return {tx::rec::Unite::kTable, 0};
    case R::LibUnite:
        return {tx::rec::Unite::kTable, 1};
    }
    // Reached only for a value outside the enumeration, as every enumerator returns above.
    return {0, 0};
}

// Whether the key begins with a 16-bit country number followed by more.
bool LeadsWithCountry(const DKey& key) {
    // Only the shape is tested: a first segment two bytes wide with at least one more after it. A
    // key made of the country alone gives false, which is what lets Bind read segment 1 without a
    // further check.
    const auto& segments = key.GetSegments();
    return segments.size() > 1 && segments.front().width == 2;
}

// Does the work for both public binders. Table, rubric and key are all checked before the edit is
// touched, so a false result leaves the edit as it was. After that the order matters: the edit
// takes the table, the current key is chosen, the key range is narrowed, and only then is a first
// or last record read, so that it comes from within the range.
bool Bind(GEditCombo& edit, const Binder& binder, LookupEnd end, int16_t country) {
    std::unique_ptr<EDataTable> table = DossierApp::AllocTable(binder.table);
    // Each step yields null when the one before failed, so a table that is missing, not open or
    // without a rubric ends at the same test of the key.
    const DRubricTable* rubric = table && table->IsOpen() ? table->GetRubric() : nullptr;
    const DKey* key = rubric ? rubric->GetKey(binder.key) : nullptr;
    if (!key)
        return false;
    // The reference is taken before the move because `table` is null once the edit has adopted the
    // object; the object itself lives on in the edit, and `t` and `key` are still used below.
    EDataTable& t = *table;
    edit.AdoptTable(std::move(table), binder.key, -1);
    // The first and last records the edit shows are those of its own key.
    t.SetCurKey(binder.key);
    // The offset is checked against the record size before the byte is written, so a flag beyond
    // the end of the buffer leaves the binding unrestricted instead of writing outside it.
    if (binder.activeFlagByte >= 0 && binder.activeFlagByte < t.GetSizeBuffer()) {
        // The flag value 1 is given in three places that must agree: the segment the edit puts
        // with the typed code, the record buffer, and the one-byte prefix of the key range.
        edit.SetSegment(LookupSegment{Chaine("\x01"), true, false});
        t.GetBuffer()[binder.activeFlagByte] = 1;
        const char active = 1;
        t.SetKeyRange(binder.key, &active, 1, nullptr, 0);
        // The flag alone makes the key: the edit shows the table's code, key 0's field.
        if (key->GetSegments().size() == 1)
            if (const DKey* codes = rubric->GetKey(0))
                edit.SetShownField(codes->GetSegments().front().variable->GetOffset(),
                                   codes->GetSegments().front().variable->GetWidth());
    }
    // Both conditions are needed: the reference must ask for the limit and the key must have the
    // right shape. If the key does not lead with a country, the binding goes on over the whole
    // key.
    if (binder.byCountry && LeadsWithCountry(*key)) {
        // The country leads the key: typed codes are sought within it, and a chosen record
        // gives the field after it.
        t.SetKeyRange(binder.key, &country, 2, nullptr, 0);
        // The country is passed as its two raw bytes, with the length given explicitly because one
        // of them is often zero. Country 250, for example, is FA 00 on a little-endian machine,
        // and a text ended by its first zero would lose the second byte and shift the rest of the
        // key.
        edit.SetSegment(
            LookupSegment{Chaine(reinterpret_cast<const char*>(&country), 2), true, false});
        const DVariable* shown = key->GetSegments()[1].variable;
        edit.SetShownField(shown->GetOffset(), shown->GetWidth());
    }
    const bool last = end == LookupEnd::kShowLast;
    switch (binder.shows) {
    // The end asked for is not looked at here, and no record is read from the table.
    case Shows::kNothing:
        t.InitBuffer();
        edit.ValueInString();
        break;
    case Shows::kAsAsked:
        // For a plain binding nothing is set, so the edit stays as AdoptTable left it.
        if (last)
            edit.SetData(t.GetLast());
        break;
    case Shows::kFirstOrLast:
        // Unlike kAsAsked, this case sets a record for both ends.
        edit.SetData(last ? t.GetLast() : t.GetFirst());
        break;
    }
    // True means that the edit is bound; it does not say that the table held a record to show.
    return true;
}

} // namespace

// The country matters only for Ville, Departement and LibDepartement. Callers must pass it for
// those, since the default 0 would limit the key to records of country number 0; for the other
// references it is ignored.
bool BindLookup(GEditCombo& edit, LookupRef ref, LookupEnd end, int16_t country) {
    return Bind(edit, BinderOf(ref), end, country);
}

// The table id is read at the moment of the call, so the host must store it in the edit first;
// otherwise the edit is bound to the Gamme1 table. Changing the id later has no effect until the
// edit is bound again.
bool BindRangeLookup(EEditGamme& edit, LookupEnd end) {
    return Bind(edit, Binder{edit.rangeTableId, 0}, end, 0);
}

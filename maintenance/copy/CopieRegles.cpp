// The master-data steps of the dossier copy (see CopieRegles.h).
#include "maintenance/copy/CopieRegles.h"

#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/ArtLie.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/DeptCom.h"
#include "dictionary/rec/DescArt.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Filtres.h"
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Images.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/Memos.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Objet.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Statut.h"
#include "dictionary/rec/Strat.h"
#include "dictionary/rec/Textes.h"
#include "dictionary/rec/Unite.h"
#include "dictionary/rec/Villes.h"
#include "dossier/GDataTable.h"
#include "dossier/TarlenSchema.h"
#include "resources/StringIds.h"
#include "tables/parties/CClient.h"
#include "tables/parties/PartyKeys.h"

#include <algorithm>
#include <cstring>

namespace {

namespace ids = tx::res::ids;
using O = CopieOptions;
using Dependant = CopieDossier::Dependant;
using Regle = CopieDossier::RegleTable;

// Owner kinds of memos, pictures and descriptions.
enum : int { kProprioClient = 0, kProprioFourn = 1, kProprioRepresentant = 2, kProprioArticle = 4 };
// Party kinds of contacts and addresses; "other" contacts belong to no customer or supplier.
enum : int { kTiersClient = 0, kTiersFourn = 2, kTiersAutre = 3 };

// The parent's code (its key 0) fitted to the width of segment `segment` of the child's key.
std::string CodeParentCopie(const DRubricTable& child, int segment, const unsigned char* parent,
                            const DRubricTable& parentRubric) {
    // The code is the raw bytes of every segment of the parent's key 0, joined in order, so
    // padding inside it is kept.
    std::string code = KeyBytes(parentRubric, 0, parent);
    const auto& segments = child.GetKey(0)->GetSegments();
    // Pads with zero bytes or cuts, so that the code fills the child's segment exactly: an 8-byte
    // code gains two zero bytes for a 10-byte segment and loses its last two for a 6-byte one.
    // `at` throws if the child's key 0 has no such segment.
    code.resize(segments.at(size_t(segment)).width, '\0');
    return code;
}

// Records of `table` keyed by the copied record's code.
Dependant DuCode(uint32_t table, int32_t O::*condition = nullptr) {
    // Fits a child table whose key 0 begins with the parent's code. `condition` points to the
    // option the dependant hangs on, as `CopieFournisseurs` does for `ArtFourn`; left null, it
    // names none.
    return {table,
            [](const DRubricTable& child, const DRubricTable& parent, const unsigned char* record) {
                return CodeParentCopie(child, 0, record, parent);
            },
            condition};
}

// Records of `table` keyed by an owner kind, then the copied record's code.
Dependant DuProprietaire(uint32_t table, int kind, int32_t O::*condition = nullptr) {
    // `kind` is captured by value because the lambda is stored in the returned dependant and runs
    // after this call has ended.
    return {
        table,
        [kind](const DRubricTable& child, const DRubricTable& parent, const unsigned char* record) {
            std::string prefix(child.GetKey(0)->GetSegments().front().width, '\0');
            // Writes the kind low byte first over the width of the key's first segment: kind 10
            // gives 0A in a 1-byte segment and 0A 00 in a 2-byte one. The `sizeof(int)` bound
            // keeps the shift below the width of an int; bytes of a wider segment stay zero.
            for (size_t i = 0; i < prefix.size() && i < sizeof(int); ++i)
                prefix[i] = char((kind >> (8 * i)) & 0xFF);
            // The order follows the child's key 0: kind in segment 0, code in segment 1. One key
            // therefore covers one kind, and a record with several kinds needs one dependant for
            // each.
            return prefix + CodeParentCopie(child, 1, record, parent);
        },
        condition};
}

// A table copied with the common rule alone.
Regle Simple(uint32_t table, int32_t O::*counter, bool classInsert = false) {
    // No callback and no dependants: the record goes as it is, with nothing emptied and nothing
    // refused.
    return {table, counter, classInsert, nullptr, {}};
}

// Empties `fields` of the copied record unless the user also copies `flag`'s table.
void SaufSiCopie(const O& options, int32_t O::*flag, EDataTable& target,
                 std::initializer_list<const char*> fields) {
    // Goes by the option alone, not by whether the record referred to exists in the open dossier.
    // Without this, a customer copied without the representatives would still carry the code of
    // one that was not brought along.
    if (!(options.*flag))
        EmptyFields(target, fields);
}

// The purchase windows' saved filters: the same table in the filters' own file.
Regle FiltresAchat() {
    Regle regle = Simple(tx::rec::Filtres::kTable, &O::NbFiltres, true);
    // This placement makes `CopieSource::Open` take the filters' own file, or its database on a
    // server, in place of the main one. Table and counter stay those of the ordinary filters rule.
    regle.placement = TarlenSchema::kFiltersPlacement;
    return regle;
}

// The callback works on the target record before its dependants' rules apply: it resets totals,
// then drops each code whose table is not being copied. Contacts, addresses, memos and pictures
// all use kind 0 here, since the party and owner numberings agree for customers only.
Regle Clients() {
    return {tx::rec::Client::kTable,
            &O::NbClients,
            true,
            [](O& o, EDataTable& target, EDataTable&) {
                // `RazCumuls` belongs to `CClient`, so it runs only if the target really is one; a
                // plain table gives a null pointer and the reset is skipped.
                if (auto* client = dynamic_cast<CClient*>(&target))
                    client->RazCumuls();
                SaufSiCopie(o, &O::CopieCommerciaux, target, {"CodeRepresentant"});
                // Both payment codes point to the same table, so one option decides for the two.
                SaufSiCopie(o, &O::CopieModesRegl, target, {"ModeReglement", "ModeReglementCond"});
                SaufSiCopie(o, &O::CopieFamillesClients, target, {"CodeFamille"});
                SaufSiCopie(o, &O::CopieFraisPort, target, {"CodeFraisPort"});
                return true;
            },
            {DuProprietaire(tx::rec::Contacts::kTable, kTiersClient),
             DuProprietaire(tx::rec::Adresses::kTable, kTiersClient),
             DuProprietaire(tx::rec::Memos::kTable, kProprioClient),
             DuProprietaire(tx::rec::Images::kTable, kProprioClient)}};
}

// The callback may refuse an item, and does so on the source's range fields before it changes the
// target. The dependants list several description kinds (0, 2) and picture kinds (4, 5, 10) one by
// one because the kind leads the key.
Regle Articles() {
    return {tx::rec::Article::kTable,
            &O::NbArticles,
            true,
            [](O& o, EDataTable& target, EDataTable& source) {
                // An item of a range goes only with the ranges.
                if (!o.CopieGammes && !FieldsEmpty(source, {"Gamme1", "Gamme2", "Gamme3"}))
                    return false;
                // Cleared whatever the options, unlike the fields below, which each depend on one.
                EmptyFields(target, {"DateModification", "HeureModification"});
                SaufSiCopie(o, &O::CopieFamillesArticles, target, {"CodeFam"});
                SaufSiCopie(o, &O::CopieCollections, target, {"CodeCollection"});
                SaufSiCopie(o, &O::CopieTaux, target,
                            {"CodeTVA", "CodeTPF", "TVAAchat", "NouveauCodeTVA"});
                // The supplier's code and reference go together, and the same option governs the
                // `ArtFourn` dependant, so an item never keeps one half of its supplier data
                // through this rule.
                SaufSiCopie(o, &O::CopieFournisseurs, target, {"CodeFourn", "RefFourn"});
                // Date, quantity, value and number describe one stocktaking, so they are kept or
                // emptied as a block.
                SaufSiCopie(o, &O::CopieInventaires, target,
                            {"DateInventaire", "QteInventaire", "ValInventaire",
                             "PrefixeInventaire", "NumeroInventaire"});
                return true;
            },
            {DuCode(tx::rec::ArtLie::kTable),
             DuCode(tx::rec::Composant::kTable),
             DuCode(tx::rec::ArtFourn::kTable, &O::CopieFournisseurs),
             DuProprietaire(tx::rec::Memos::kTable, kProprioArticle),
             DuProprietaire(tx::rec::DescArt::kTable, 0),
             DuProprietaire(tx::rec::DescArt::kTable, 2),
             DuProprietaire(tx::rec::Images::kTable, 4),
             DuProprietaire(tx::rec::Images::kTable, 5),
             DuProprietaire(tx::rec::Images::kTable, 10),
             // The item's master item, by the code the item holds.
             {tx::rec::ArtMaster::kTable,
              [](const DRubricTable&, const DRubricTable&, const unsigned char* record) {
                  // The record class takes a writable pointer, hence the cast; only a getter is
                  // called on it, so the source record is not changed.
                  const tx::rec::Article item(const_cast<unsigned char*>(record));
                  std::string master(item.CodeArtMaster());
                  // An item without a master gives an empty key rather than a full-width run of
                  // zero bytes, which would look like a real key. A code that is present is
                  // zero-padded: "AB" in a 10-byte field gets eight zero bytes.
                  if (!master.empty())
                      master.resize(tx::rec::Article::kCodeArtMasterWidth, '\0');
                  // This key runs the other way from the other dependants: it is a code held by
                  // the item, not the item's own. Several items can name the same master, so the
                  // same key can come back more than once.
                  return master;
              }}}};
}

// Memos and pictures number a supplier 1, while contacts and addresses number it 2. Swapping the
// two enums would build keys for another kind of owner.
Regle Fournisseurs() {
    return {tx::rec::Fourn::kTable,
            &O::NbFournisseurs,
            true,
            [](O& o, EDataTable& target, EDataTable&) {
                EmptyFields(target, {"DateModif", "HeureModif"});
                SaufSiCopie(o, &O::CopieFamillesFourn, target, {"CodeFamille"});
                return true;
            },
            {DuProprietaire(tx::rec::Memos::kTable, kProprioFourn),
             DuProprietaire(tx::rec::Contacts::kTable, kTiersFourn),
             DuProprietaire(tx::rec::Adresses::kTable, kTiersFourn),
             DuProprietaire(tx::rec::Images::kTable, kProprioFourn)}};
}

// Kinds are numbered per table: 3 and 4 mean a family in `DescArt`, whereas 4 means an item in
// `Memos` and `Images`. A number must not be carried from one table to another.
Regle FamillesArticles() {
    return {tx::rec::Famille::kTable,
            &O::NbFamillesArticles,
            false,
            [](O& o, EDataTable& target, EDataTable&) {
                // The family itself is copied in any case; only its link to a supplier depends on
                // the suppliers being copied.
                SaufSiCopie(o, &O::CopieFournisseurs, target, {"CodeFourn"});
                return true;
            },
            {DuProprietaire(tx::rec::DescArt::kTable, 4),
             DuProprietaire(tx::rec::DescArt::kTable, 3),
             DuProprietaire(tx::rec::Images::kTable, 11)}};
}

// Two ways of keying meet here: formulas and departments start with the representative's code,
// memos with owner kind 2 and then the code.
Regle Commerciaux() {
    return {tx::rec::Representant::kTable,
            &O::NbCommerciaux,
            false,
            nullptr,
            {DuCode(tx::rec::Formule::kTable), DuCode(tx::rec::DeptCom::kTable),
             DuProprietaire(tx::rec::Memos::kTable, kProprioRepresentant)}};
}

// The grid lines of a discount code follow the price grids option, although the grids themselves
// are copied by a later step, in `EtapesCopieApresPieces`.
Regle Remises() {
    return {tx::rec::Remise::kTable,
            &O::NbCodesRemises,
            false,
            nullptr,
            {DuCode(tx::rec::RemiseGrille::kTable, &O::CopieGrillesTarifs)}};
}

Regle Depots() {
    return {tx::rec::Depot::kTable,
            &O::NbDepots,
            true,
            [](O& o, EDataTable& target, EDataTable&) {
                // One default warehouse: the open dossier's, when it has one.
                const unsigned char principal = 1;
                // A separate table object, so the search moves its own cursor and buffer and
                // leaves the record being copied untouched.
                GDataTable depots(tx::rec::Depot::kTable);
                // Key 2 is searched with the single byte 1, and a result of 0 or more means a
                // default warehouse was found. The search runs only if the copied warehouse is
                // itself marked as default. If the dossier has default A and B arrives as default,
                // B loses its mark; if it has none, B keeps it.
                if (!FieldsEmpty(target, {"bPrincipal"}) && depots.GetEqual(2, &principal, 1) >= 0)
                    EmptyFields(target, {"bPrincipal"});
                // Covers the last, the last complete and the current stocktaking alike, since
                // their dates and numbers would refer to stocktakings left behind.
                SaufSiCopie(o, &O::CopieInventaires, target,
                            {"DateDernierInventaire", "PrefixeDernierInventaire",
                             "NumDernierInventaire", "bInventaireValide",
                             "DateDernierInventaireValide", "DateDernierInventaireComplet",
                             "DateInventaireEnCours", "bInventairePartiel",
                             "PrefixeDernierInventaireComplet", "NumDernierInventaireComplet"});
                return true;
            },
            {}};
}

// Object labels are known by their kind and text; a copied one takes the next free number.
Regle LibellesObjets() {
    // The closing 2 is the lookup key, in the place where `ContactsAutres` passes `kNoLookup`: a
    // label is matched by key 2 and not by its number, which can belong to a different label in
    // each dossier.
    return {tx::rec::Objet::kTable,
            &O::NbLibellesObjets,
            false,
            [](O&, EDataTable& target, EDataTable&) {
                // The source's number must not survive, as it may already belong to another label
                // here.
                EmptyFields(target, {"IdObjet"});
                return true;
            },
            {},
            2};
}

// A subscription comes only with its model document; its customer is marked as invoiced
// periodically.
Regle FacturesPeriodiques() {
    // The callback checks the model document and marks the customer, so both must already be in
    // the open dossier. That is why the step stands in the list that runs after the documents.
    return {tx::rec::FactPeriode::kTable, &O::NbFactPeriodiques, true,
            [](O&, EDataTable& target, EDataTable&) {
                const tx::rec::FactPeriode subscription(target.GetBuffer());
                // Builds key 0 of the document by hand: one type byte, the prefix, then the
                // number.
                std::string piece(1, char(subscription.TypePiece()));
                // The prefix is taken from the buffer at its full width, so its padding bytes stay
                // in the key and the number that follows lands at the right offset.
                piece += std::string(reinterpret_cast<const char*>(target.GetBuffer()) +
                                         tx::rec::FactPeriode::kPiecePrefixeOffset,
                                     tx::rec::FactPeriode::kPiecePrefixeWidth);
                const int32_t number = subscription.PieceNumero();
                // The number is appended as its four bytes in memory, not as digits: on a
                // little-endian machine 258 becomes 02 01 00 00.
                piece.append(reinterpret_cast<const char*>(&number), sizeof number);
                GDataTable documents{int(tx::rec::Piece::kTable)};
                // A negative position means the document is not in the dossier, and the
                // subscription is refused.
                if (documents.GetEqual(0, piece.data(), int(piece.size())) < 0)
                    return false;
                CClient customers;
                const auto code = tx::parties::CodeKey(subscription.CodeTiers());
                // Party type 0 is the customer; for another type the search is skipped and -1
                // stands for "no customer to mark".
                const int32_t customer = subscription.TypeTiers() == 0
                                             ? customers.GetEqual(0, code.data(), int(code.size()))
                                             : -1;
                // The order of the tests matters: the customer's record is read only once the
                // search has found one. A missing customer or one already marked does not hold the
                // subscription back; there is simply nothing to write.
                if (customer < 0 || customers.Rec().FactPeriodique() != 0)
                    return true;
                // The customer is positioned on again before being changed. If this or the update
                // fails, the subscription is refused, so that it does not come in with its
                // customer unmarked.
                if (customers.RePos(customer, true) < 0)
                    return false;
                customers.Rec().SetFactPeriodique(1);
                return customers.Update(customer) >= 0;
            }};
}

// Whether the open dossier holds an "other" contact of the same name with the same details.
// The details are the contact's data block alone: the modification stamp that follows it is
// the insert's own, so a copied contact is found again by the next copy.
bool ContactAutrePresent(const EDataTable& contact) {
    // Key 6 carries the contact's name; its bytes serve below as the search range.
    const std::string name = KeyBytes(*contact.GetRubric(), 6, contact.GetBuffer());
    // If the data block cannot be found, nothing can be compared and the contact counts as absent,
    // so it is copied.
    const DVariable* details = contact.GetRubric()->FindVariable("DonneesContact");
    if (details == nullptr)
        return false;
    GDataTable contacts{int(tx::rec::Contacts::kTable)};
    // Narrows the walk to contacts of the same name, so the loop compares only candidates and not
    // the whole table.
    contacts.SetKeyRange(6, name.data(), int(name.size()), nullptr, 0);
    // The block must match byte for byte. Two contacts of one name whose details differ in a
    // single byte are both kept. One offset serves both buffers because both records have the open
    // dossier's layout.
    for (int32_t pos = contacts.GetFirst(); pos >= 0; pos = contacts.GetNext())
        if (std::memcmp(contacts.GetBuffer() + details->GetOffset(),
                        contact.GetBuffer() + details->GetOffset(), details->GetWidth()) == 0)
            return true;
    return false;
}

// Duplicates are refused by comparing contents, so the key lookup is turned off. The closing byte
// 03 is the party kind that leads the contacts' key; contacts of kinds 0 and 2 travel instead as
// dependants of their customer or supplier.
Regle ContactsAutres() {
    return {tx::rec::Contacts::kTable,
            &O::NbContactsAutres,
            true,
            [](O&, EDataTable& target, EDataTable&) { return !ContactAutrePresent(target); },
            {},
            CopieDossier::kNoLookup,
            std::string(1, char(kTiersAutre))};
}

} // namespace

// Customers and items come before the payment methods, families and representatives they refer to.
// This works because `SaufSiCopie` tests the options, not the presence of the record. A step may
// hold several tables, each with its own rule, as postcodes and filters do.
std::vector<EtapeCopieBase> EtapesCopieAvantPieces() {
    return {
        {ids::kCopyStepCustomers, &O::CopieClients, {Clients()}},
        {ids::kCopyStepItems, &O::CopieArticles, {Articles()}},
        {ids::kCopyStepSuppliers, &O::CopieFournisseurs, {Fournisseurs()}},
        {ids::kCopyStepPostcodes,
         &O::CopieCodesPostaux,
         {Simple(tx::rec::Villes::kTable, &O::NbCodesPostaux),
          Simple(tx::rec::Depart::kTable, &O::NbDepartements),
          Simple(tx::rec::Pays::kTable, &O::NbPays, true)}},
        {ids::kCopyStepPaymentMethods,
         &O::CopieModesRegl,
         {Simple(tx::rec::ModeRegl::kTable, &O::NbModesRegl)}},
        {ids::kCopyStepBanks, &O::CopieBanques, {Simple(tx::rec::Banque::kTable, &O::NbBanques)}},
        {ids::kCopyStepItemFamilies, &O::CopieFamillesArticles, {FamillesArticles()}},
        {ids::kCopyStepCustomerFamilies,
         &O::CopieFamillesClients,
         {Simple(tx::rec::FamCli::kTable, &O::NbFamillesClients)}},
        {ids::kCopyStepSupplierFamilies,
         &O::CopieFamillesFourn,
         {Simple(tx::rec::FamilleFourn::kTable, &O::NbFamillesFourn)}},
        {ids::kCopyStepRepresentatives, &O::CopieCommerciaux, {Commerciaux()}},
        {ids::kCopyStepUnits, &O::CopieUnites, {Simple(tx::rec::Unite::kTable, &O::NbUnites)}},
        {ids::kCopyStepDiscountCodes, &O::CopieCodesRemises, {Remises()}},
        {ids::kCopyStepShippingCosts,
         &O::CopieFraisPort,
         {Simple(tx::rec::FraisPort::kTable, &O::NbFraisPort)}},
        {ids::kCopyStepLocations,
         &O::CopieLocalisations,
         {Simple(tx::rec::Localisation::kTable, &O::NbLocalisations)}},
        {ids::kCopyStepFilters,
         &O::CopieFiltres,
         {Simple(tx::rec::Filtres::kTable, &O::NbFiltres, true), FiltresAchat()}},
        {ids::kCopyStepTexts, &O::CopieTextes, {Simple(tx::rec::Textes::kTable, &O::NbTextes)}},
    };
}

// Periodic invoicing runs if either customers or customer families are copied, through its
// `orCondition`. Classification has to pass a null `orCondition` explicitly to reach the next
// member, the function that runs once its two tables are done. Promotions and price grids take
// their lines along as dependants keyed by code.
std::vector<EtapeCopieBase> EtapesCopieApresPieces() {
    return {
        {ids::kCopyStepDeclarationTables,
         &O::CopieTablesDEB,
         {Simple(tx::rec::NatTrans::kTable, &O::NbNaturesTransaction),
          Simple(tx::rec::ModeTransport::kTable, &O::NbModesTransport),
          Simple(tx::rec::CondLiv::kTable, &O::NbCondLiv)}},
        {ids::kCopyStepPromotions,
         &O::CopiePromotions,
         {{tx::rec::Promo::kTable,
           &O::NbPromotions,
           false,
           nullptr,
           {DuCode(tx::rec::PromItem::kTable)}}}},
        {ids::kCopyStepPriceGrids,
         &O::CopieGrillesTarifs,
         {{tx::rec::GrilleTarifs::kTable,
           &O::NbGrillesTarifs,
           false,
           nullptr,
           {DuCode(tx::rec::GTArtFam::kTable)}}}},
        {ids::kCopyStepDealCodes,
         &O::CopieCodesAffaires,
         {Simple(tx::rec::Affaire::kTable, &O::NbCodesAffaires)}},
        {ids::kCopyStepObjects, &O::CopieLibellesObjets, {LibellesObjets()}},
        {ids::kCopyStepPeriodicInvoicing,
         &O::CopieClients,
         {FacturesPeriodiques()},
         &O::CopieFamillesClients},
        {ids::kCopyStepOtherContacts, &O::CopieContactsAutres, {ContactsAutres()}},
        {ids::kCopyStepClassification,
         &O::CopieClassification,
         {Simple(tx::rec::Strat::kTable, &O::NbStrategies),
          Simple(tx::rec::Statut::kTable, &O::NbStatuts)},
         nullptr,
         &CopieDossier::CopieReglagesClassification},
        {ids::kCopyStepWarehouses, &O::CopieDepots, {Depots()}},
    };
}

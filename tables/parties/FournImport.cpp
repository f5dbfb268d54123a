// Import of suppliers: as for customers (countries by name, extra address lines, the order
// address copied into an empty pick-up address), and for a new supplier its default payment
// method, code, account, family and the contact of its contact area; the memo for every one.
#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/ModeRegl.h"
#include "fields/ImportValue.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyImport.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/ImportHelpers.h"
#include "tables/reference/ImportOptions.h"

namespace ids = tx::res::ids;

namespace {

using FournRec = tx::rec::Fourn;

// The order address comes first in each pair and the pick-up address second; names, columns and
// offsets must all follow that order.
const tx::imports::PartyImportShape kFournShape = {
    {"PaysCommande", "PaysEnlevement"},
    {"AdresseCommande", "AdresseEnlevement"},
    "CodePostalEnlevement",
    "VilleEnlevement",
    {{ids::kColAdresseCde2, ids::kColAdresseCde3}, {ids::kColAdresseEnl2, ids::kColAdresseEnl3}},
    {ids::kColPaysCde, ids::kColPaysEnl},
    FournRec::kAdresseCommandeOffset,
    FournRec::kAdresseEnlevementOffset,
    {FournRec::kPaysCommandeOffset, FournRec::kPaysEnlevementOffset},
    {FournRec::kAdresseCommandeIncompleteOffset, FournRec::kAdresseEnlevementIncompleteOffset},
};

} // namespace

// Accepts every import without calling the base class's preparation.
bool CFourn::InitImporte(ErFieldComposite&, EAuxImport&) {
    return true;
}

// The code is read from the record's buffer, so one generated for a new supplier satisfies the
// test.
bool CFourn::OnVerifyImporte() {
    return !Rec().sFrnCode().empty();
}

// The address texts are prepared before the base class call and the buffer is completed after it.
// A failed base call ends the import of the record before any memo or contact is written.
bool CFourn::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) {
    const EFournisseurAuxImport& options = ImportOptionsOf<EFournisseurAuxImport>(aux);
    const bool copie = tx::imports::PrepareAdresses(record, kFournShape, options.CopieAdresse);
    if (!GDataTable::OnImporteFieldsInBuffer(record, aux, exists))
        return false;
    if (!exists)
        CompleteNouveauFourn(options);
    tx::imports::CompleteAdresses(record, kFournShape, GetBuffer(), copie);
    // Read only after `CompleteNouveauFourn`, which may generate the code: the memo and the
    // contact are both filed under it.
    const std::string code(Rec().sFrnCode());
    // The 1 sets supplier memos apart from those of customers, which are imported with 0.
    tx::imports::ImportMemo(record, tx::core::ResourceText(ids::kColInfos), 1, code);
    auto r = Rec();
    EIBAN iban;
    // The three IBAN parts are written together, and only when an IBAN can be made from the bank
    // details; otherwise they keep their values.
    if (tx::imports::IbanDepuisRib(r.RibCodeBanque(), r.RibCodeGuichet(), r.RibNumCompte(),
                                   r.RibCle(), iban)) {
        r.SetIBANPays(iban.Country());
        r.SetIBANCle(iban.CheckDigits());
        r.SetIBANCompte(iban.Content());
    }
    // The contact is made only for a new supplier with a filled contact area, so importing an
    // existing supplier again does not add to its contacts here.
    if (!exists && Contacts && tx::imports::ZoneContactRemplie(Rec().ContactPrincipal1())) {
        int32_t existant = -1;
        tx::imports::ContactDepuisZone(*Contacts, tx::parties::kFourn, code,
                                       Rec().ContactPrincipal1(), 1, existant);
    }
    return true;
}

void CFourn::CompleteNouveauFourn(const EFournisseurAuxImport& options) {
    auto r = Rec();
    if (!options.CodeModeReglDefaut.empty()) {
        // The default is first looked up in the payment method table; when it is not found, the
        // record's own method stays.
        const std::string mode =
            tx::imports::StoredCode(tx::rec::ModeRegl::kTable, options.CodeModeReglDefaut, 7);
        if (!mode.empty())
            r.SetModeReglement(mode);
    }
    if (options.CodeAuto)
        GenereCode();
    // Without a default family, or when the supplier already has a family, no family settings are
    // applied and the account is worked out here if the options ask for it.
    if (options.CodeFamilleDefaut.empty() || !r.CodeFamille().empty()) {
        if (options.CompteAuto)
            CalcCompteComptable(nullptr);
        return;
    }
    CFamilleFourn familles;
    const std::string cle = KeyText(options.CodeFamilleDefaut, 7);
    if (familles.GetEqualKey(cle.data(), 0, 7) < 0)
        return;
    r.SetCodeFamille(familles.Rec().CodeFam());
    // The account follows the import option, while the family's type is always given to the
    // supplier.
    AppliqueFamille(familles.Rec(), options.CompteAuto, true);
}

// Import of customers: countries by name, extra address lines, reference codes resolved, the
// billing address copied into an empty delivery address on request, and for a new customer
// its status, default payment method and representative, code, account, family and the
// contacts of its two contact areas; the memo for every customer.
#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Representant.h"
#include "env/TimeStamp.h"
#include "fields/ImportValue.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/PartyImport.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/ImportHelpers.h"
#include "tables/reference/ImportOptions.h"

using tx::fields::ImportedText;
using tx::imports::HasImported;
using tx::imports::SetImported;
namespace ids = tx::res::ids;

namespace {

using tx::rec::Client;

// In each pair the billing side comes first and the delivery side second. The names, columns and
// record offsets must keep that same order, or one address would be completed with the other's
// data.
const tx::imports::PartyImportShape kShape = {
    {"PaysFact", "PaysLiv"},
    {"AdresseFact", "AdresseLiv"},
    "CodePostalLiv",
    "VilleLiv",
    {{ids::kColAdresseFact2, ids::kColAdresseFact3}, {ids::kColAdresseLiv2, ids::kColAdresseLiv3}},
    {ids::kColPaysFact, ids::kColPaysLiv},
    Client::kAdresseFactOffset,
    Client::kAdresseLivOffset,
    {Client::kPaysFactOffset, Client::kPaysLivOffset},
    {Client::kAdresseFactIncompleteOffset, Client::kAdresseLivIncompleteOffset},
};

// The fields of the carried-over counters block whose import marks and dates the block.
const uint32_t kVariablesCumulsCF[] = {16421, 16426, 16423, 24176, 25395, 25477, 18535};

// When all of these imported texts are empty, the import counts as bringing no delivery contact,
// which lets `ContactsImportes` use the billing contact for both roles.
const char* const kSecondContact[] = {
    "ContactLivCivilite", "ContactLivInterlocuteur", "ContactLivFonction", "ContactLivNom",
    "ContactLivPrenom",   "ContactLivTelephone",     "ContactLivEmail"};

} // namespace

// Accepts every import without calling the base class's preparation.
bool CClient::InitImporte(ErFieldComposite&, EAuxImport&) {
    return true;
}

// Tests the code in the record's buffer, so a code generated during the import counts as much as
// an imported one.
bool CClient::OnVerifyImporte() {
    return !Rec().sCliCode().empty();
}

// Works in two stages around the base class call: the imported texts are corrected before it, and
// the record's buffer is completed after it. If the base call fails, none of the later steps, memo
// and contacts included, takes place.
bool CClient::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) {
    const EClientAuxImport& options = ImportOptionsOf<EClientAuxImport>(aux);
    // The answer is kept for `CompleteAdresses`, which finishes the address work on the buffer
    // after the base call.
    const bool copie = tx::imports::PrepareAdresses(record, kShape, options.CopieAdresse);
    if (HasImported(record, "NiveauRisque")) {
        // A text that is not a number, or a number outside 0 to 4, is replaced with "0": "5"
        // becomes "0", while "3" is left as it is. A record that does not import the field is not
        // touched.
        double risque = -1;
        if (!tx::fields::ParseImportNumber(ImportedText(record, "NiveauRisque"), risque) ||
            risque < 0 || risque > 4)
            SetImported(record, "NiveauRisque", "0");
    }
    tx::imports::ResoutCode(record, "CodeFamille", tx::rec::FamCli::kTable, 7);
    tx::imports::ResoutCode(record, "CodeRepresentant", tx::rec::Representant::kTable, 7);
    tx::imports::ResoutCode(record, "ModeReglement", tx::rec::ModeRegl::kTable, 7);
    bool secondContactAbsent = true;
    for (const char* name : kSecondContact)
        secondContactAbsent = secondContactAbsent && ImportedText(record, name).IsEmpty();
    // In an automatic import a family code still 7 characters or longer after its resolution is
    // emptied; one of 6 characters is kept.
    if (options.ImportAuto && ImportedText(record, "CodeFamille").GetLength() >= 7)
        SetImported(record, "CodeFamille", Chaine());
    if (!GDataTable::OnImporteFieldsInBuffer(record, aux, exists))
        return false;
    auto r = Rec();
    // This comes before the memo and the contacts because it may generate the customer code under
    // which both are filed.
    if (!exists)
        CompleteNouveauClient(options);
    tx::imports::CompleteAdresses(record, kShape, GetBuffer(), copie);
    tx::imports::ImportMemo(record, tx::core::ResourceText(ids::kColInfos), 0, r.sCliCode());
    MarqueCumulsCF(record);
    // Each of the four bank accounts is handled on its own: its IBAN parts are written only when
    // one can be made from its bank details, and otherwise stay as they were.
    for (int i = 0; i < 4; ++i) {
        EIBAN iban;
        if (tx::imports::IbanDepuisRib(r.RibCodeBanque(i), r.RibCodeGuichet(i), r.RibNumCompte(i),
                                       r.RibCle(i), iban)) {
            r.SetBanqueIBANPays(i, iban.Country());
            r.SetBanqueIBANCle(i, iban.CheckDigits());
            r.SetBanqueIBANCompte(i, iban.Content());
        }
    }
    // An existing customer's contacts are left alone, and nothing is done when no contact table is
    // attached.
    if (!exists && Contacts)
        ContactsImportes(secondContactAbsent);
    return true;
}

// The status always comes from the options, whereas the default payment method, representative and
// family are used only where the record has none.
void CClient::CompleteNouveauClient(const EClientAuxImport& options) {
    auto r = Rec();
    r.SetStatut(options.Classification);
    if (!options.CodeModeReglDefaut.empty() && r.ModeReglement().empty()) {
        // The code is looked up in its table first, so a default that is not found there leaves
        // the field empty.
        const std::string code =
            tx::imports::StoredCode(tx::rec::ModeRegl::kTable, options.CodeModeReglDefaut, 7);
        if (!code.empty())
            r.SetModeReglement(code);
    }
    if (!options.CodeRepresentantDefaut.empty() && r.CodeRepresentant().empty()) {
        const std::string code = tx::imports::StoredCode(tx::rec::Representant::kTable,
                                                         options.CodeRepresentantDefaut, 7);
        if (!code.empty())
            r.SetCodeRepresentant(code);
    }
    if (options.CodeAuto)
        GenereCode();
    // With no default family to apply, the account is generated here. Otherwise that is left to
    // `AppliqueFamille`, through `tout.compte`.
    if (options.CodeFamilleDefaut.empty() || !r.CodeFamille().empty()) {
        if (options.CompteAuto)
            GenereCompte(nullptr);
        return;
    }
    CFamCli familles;
    const std::string cle = KeyText(options.CodeFamilleDefaut, 7);
    if (familles.GetEqualKey(cle.data(), 0, 7) < 0)
        return;
    r.SetCodeFamille(familles.Rec().CodeFam());
    // Every setting chosen here is taken from the family, except the account, which follows the
    // import option.
    ChoixFamille tout{};
    tout.compte = options.CompteAuto;
    tout.regime = tout.tarif = tout.remise = tout.escompte = tout.code1 = tout.historique =
        tout.code2 = tout.modeles = tout.ttc = tout.option = true;
    AppliqueFamille(familles.Rec(), tout);
}

// Does nothing when the block is already marked or when none of its fields was imported, so an
// import without these counters changes neither the mark nor the dates.
void CClient::MarqueCumulsCF(const ErFieldComposite& record) {
    auto r = Rec();
    if (r.OptionIssueFamille2() != 0)
        return;
    bool importe = false;
    for (uint32_t variable : kVariablesCumulsCF)
        importe = importe || tx::imports::HasImportedVariable(record, variable);
    if (!importe)
        return;
    r.SetOptionIssueFamille2(1);
    EDate date = r.DateCF();
    // Remembered before `date` is overwritten with today's, because the moment below is set
    // differently for a date supplied by the record.
    const bool dateDuJour = !date.IsValid();
    if (dateDuJour) {
        date.Today();
        r.SetDateCF(date);
    }
    ETimeStamp moment(r.MomentCF());
    if (moment.IsNull()) {
        if (dateDuJour)
            moment.SetRelative(1);
        else
            moment.SetDate(date.year, date.month, date.day);
        r.SetMomentCF(moment.Value());
    }
    // The second moment may not be later than the first: an empty or later one is brought back to
    // `moment`, an earlier one is kept.
    const ETimeStamp second(r.DateHeureCF());
    if (second.IsNull() || second > moment)
        r.SetDateHeureCF(moment.Value());
}

// Makes a contact from each filled area, billing as 1 and delivery as 2. With a delivery contact
// the work ends there; otherwise the billing contact may take the second role too.
void CClient::ContactsImportes(bool secondContactAbsent) {
    auto r = Rec();
    const std::string code(r.sCliCode());
    int32_t existant = -1;
    int32_t premier = -1;
    if (tx::imports::ZoneContactRemplie(r.ContactFact()))
        premier = tx::imports::ContactDepuisZone(*Contacts, tx::parties::kClient, code,
                                                 r.ContactFact(), 1, existant);
    if (tx::imports::ZoneContactRemplie(r.ContactLiv())) {
        tx::imports::ContactDepuisZone(*Contacts, tx::parties::kClient, code, r.ContactLiv(), 2,
                                       existant);
        return;
    }
    // The second role is considered only if the billing contact was obtained, no delivery contact
    // text was imported and the contact can be read again.
    if (premier < 0 || !secondContactAbsent || Contacts->RePos(premier) < 0)
        return;
    if (Contacts->Rec().bPrincipal1() != 0 && Contacts->GetFirstClientIndex9(code) < 0) {
        // The lookup just made goes through the same table object, so the contact is read again
        // before its flag is changed and written.
        Contacts->RePos(premier);
        Contacts->Rec().SetbPrincipal2(1);
        Contacts->Update(premier);
    }
}

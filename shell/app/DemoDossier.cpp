// The demonstration data set.
#include "shell/app/DemoDossier.h"

#include "core/BankIdentifiers.h"
#include "platform/os/XdgFolders.h"
#include "shell/app/DemoActivity.h"
#include "tables/base/Transaction.h"
#include "tables/company/CInfos.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/ModelData.h"

#include <cstdio>
#include <cstring>

namespace tx::shell {

namespace {

struct Family {
    const char* code;
    const char* label;
    double firstPrice;
};
constexpr Family kFamilies[] = {
    {"QUINC", "Quincaillerie", 1.20},
    {"OUTIL", "Outillage", 8.50},
    {"PEINT", "Peinture", 12.90},
    {"JARD", "Jardin", 4.75},
};
constexpr const char* kItemNames[] = {"Standard", "Renforce",     "Professionnel", "Economique",
                                      "Compact",  "Grand modele", "Lot de 10",     "Inox"};
// Selling price 0 is the cost price times this coefficient, as the price rules recompute it
// after each read: the stored price and the coefficient agree. Every price carries the standard
// VAT rate (code 1 of a new dossier; code 0 is the exemption).
constexpr double kSalesMargin = 1.6;
constexpr uint8_t kStandardVat = 1;

struct Party {
    const char* code;
    const char* name;
    const char* street;
    const char* postcode;
    const char* town;
    // How the customer pays: its method, at 30 days; none, the bakery's, due on the day.
    const char* method = nullptr;
};
constexpr Party kCustomers[] = {
    {"C0001", "Boulangerie Marchand", "3 place de l'Eglise", "69002", "Lyon"},
    {"C0002", "Garage des Alpes", "118 route de Grenoble", "38500", "Voiron", "VRT"},
    {"C0003", "Menuiserie Roux", "7 impasse des Artisans", "42000", "Saint-Etienne", "CHQ"},
    {"C0004", "Hotel du Lac", "1 quai du Lac", "74000", "Annecy", "CHQ"},
    {"C0005", "Mairie de Brignais", "28 rue du Onze Novembre", "69530", "Brignais", "VRT"},
    {"C0006", "Paysages Durand", "54 chemin des Vignes", "26000", "Valence", "CHQ"},
};
constexpr Party kSuppliers[] = {
    {"F0001", "Metallerie du Rhone", "15 avenue Jean Jaures", "69007", "Lyon"},
    {"F0002", "Outils Bertin", "2 rue de l'Industrie", "25000", "Besancon"},
    {"F0003", "Couleurs de France", "90 boulevard Carnot", "21000", "Dijon"},
};
constexpr int16_t kPaymentDays = 30;

// The opening of a dossier gives it its main warehouse; the demonstration adds none of its own.
bool WriteWarehouse() {
    CDepot warehouses;
    warehouses.CreateDepotPrincipal();
    return warehouses.GetDepotPrincipal() >= 0;
}

// Writes one record a row, each filled by `fill`; false at the first refused record.
template <class Table, class Rows, class Fill>
bool InsertEach(Table& table, const Rows& rows, Fill fill) {
    for (const auto& row : rows) {
        table.InitBuffer();
        fill(table.Rec(), row);
        if (table.Insert() < 0)
            return false;
    }
    return true;
}

bool WriteFamilies() {
    CFamille families;
    return InsertEach(families, kFamilies, [](tx::rec::Famille record, const Family& family) {
        record.SetCodeFam(family.code);
        record.SetLibFam(family.label);
    });
}

bool WriteItems() {
    CArticle items;
    int number = 0;
    for (const Family& family : kFamilies) {
        double price = family.firstPrice;
        for (const char* name : kItemNames) {
            char code[17];
            std::snprintf(code, sizeof code, "%s%03d", family.code, ++number);
            items.InitBuffer();
            tx::rec::Article item = items.Rec();
            item.SetCode(code);
            item.SetDesignation(std::string(family.label) + " " + name);
            item.SetCodeFam(family.code);
            item.SetPxAchat(price);
            item.SetCoeff(0, kSalesMargin);
            item.SetPxVenteHT(0, double(int64_t(price * kSalesMargin * 100 + 0.5)) / 100);
            for (int n = 0; n < 5; ++n)
                item.SetCodeTVA(n, kStandardVat);
            if (items.Insert() < 0)
                return false;
            price += 1.35;
        }
    }
    return true;
}

bool WriteCustomers() {
    CClient customers;
    // Every party carries its account, formed as its card forms a new one's.
    return InsertEach(customers, kCustomers,
                      [&customers](tx::rec::Client record, const Party& party) {
                          record.SetsCliCode(party.code);
                          record.SetsCliRaisonSoc(party.name);
                          record.SetAdresseFact(party.street);
                          record.SetCodePostalFact(party.postcode);
                          record.SetVilleFact(party.town);
                          // Its condition: the whole amount due after kPaymentDays.
                          if (party.method != nullptr) {
                              record.SetModeReglement(party.method);
                              record.SetModeReglementCond(party.method);
                              record.SetEcheanceJours(0, kPaymentDays);
                              record.SetEcheancePourcentage(0, 100);
                          }
                          customers.GenereCompte(nullptr);
                      });
}

bool WriteSuppliers() {
    CFourn suppliers;
    return InsertEach(suppliers, kSuppliers,
                      [&suppliers](tx::rec::Fourn record, const Party& party) {
                          record.SetsFrnCode(party.code);
                          record.SetsFrnRaisonSoc(party.name);
                          record.SetAdresseCommande(party.street);
                          record.SetCodePostalCommande(party.postcode);
                          record.SetVilleCommande(party.town);
                          suppliers.CalcCompteComptable(nullptr);
                      });
}

// The firm's bank account, so that its receipts can be remitted and its suppliers paid: a French
// IBAN and BIC, the bank's journal and account, and the identifiers its transfer and direct
// debit files carry.
bool WriteBank() {
    CSociete company;
    const int16_t country = company.GetFirst() >= 0 ? company.Rec().PaysDefaut() : 0;
    CBanque banks;
    banks.InitBuffer();
    tx::rec::Banque bank = banks.Rec();
    bank.SetCodeBanque("CDR");
    bank.SetNomBanque("Cr\xE9"
                      "dit du Rh\xF4"
                      "ne");
    bank.SetAdresseBanque("20 quai Saint-Antoine");
    bank.SetCodePostalBanque("69002");
    bank.SetVille("Lyon");
    bank.SetPays(country);
    bank.SetCodeJournal("BQ");
    bank.SetCompteComptable("512000");
    bank.SetNumEmetteur("654321");
    bank.SetICS("FR19ZZZ654321");
    EIBAN iban;
    iban.SetIBAN("FR76 1680 7000 8212 3456 7890 179");
    std::memcpy(bank.Data() + tx::rec::Banque::kIBANPaysOffset, &iban, sizeof iban);
    EBIC bic;
    bic.SetBIC("CDRHFRPPLYO");
    std::memcpy(bank.BICBanque(), &bic, sizeof bic);
    return banks.Insert() >= 0;
}

// The journals of the firm's accounting transfer, and the accounts its write-offs of payment
// differences go to (a loss on a customer's short payment, a gain on a supplier's), so that its
// transfer posts every entry of the period to a journal and an account of its own.
bool WriteAccountingSettings() {
    CSociete company;
    if (company.GetFirst() < 0)
        return false;
    tx::rec::Societe settings = company.Rec();
    settings.SetJlVente("VE");
    settings.SetJlAchat("AC");
    settings.SetJlBanque("BQ");
    settings.SetJlOD("OD");
    if (company.Update() < 0)
        return false;
    CModeRegl methods;
    for (int32_t pos = methods.GetFirst(); pos >= 0; pos = methods.GetNext()) {
        tx::rec::ModeRegl method = methods.Rec();
        if (method.TypeModeRegl() != CModeRegl::kEcart)
            continue;
        method.SetCompteEncaissement("658000");
        method.SetCompteDecaissement("758000");
        if (methods.Update(pos) < 0)
            return false;
    }
    return true;
}

// The demonstration firm's identity, so that its documents carry what a French firm's must.
bool WriteIdentity() {
    sInfos identity = LitIdentiteDossier();
    identity.SetText(infos::kAdresse, "14 rue de la R\xE9publique");
    identity.SetText(infos::kCodePostal, "69002");
    identity.SetText(infos::kVille, "Lyon");
    identity.SetText(infos::kTelephone, "04 78 42 10 10");
    identity.SetText(infos::kStatut, "SARL");
    identity.SetCapital(10000);
    identity.SetText(infos::kSiret, "81234567600009");
    identity.SetText(infos::kTvaIntra, "FR19812345676");
    identity.SetText(infos::kNaf, "4752A");
    return EcritIdentiteDossier(identity);
}

} // namespace

std::string DossiersFolder() {
    const std::string data = tx::os::XdgBaseFolder("XDG_DATA_HOME", "/.local/share");
    return data.empty() ? data : data + "/tarlenix";
}

std::string DemoDossierFolder() {
    const std::string dossiers = DossiersFolder();
    return dossiers.empty() ? dossiers : dossiers + "/" + kDemoDossierName;
}

namespace {
// The reference tables every new dossier takes (the dossier currency's rate among them), then
// the demonstration's own records.
bool WriteMasterData() {
    return tx::tables::FillNewDossier() && WriteWarehouse() && WriteFamilies() && WriteItems() &&
           WriteCustomers() && WriteSuppliers() && WriteBank() && WriteAccountingSettings() &&
           WriteIdentity();
}
} // namespace

bool FillDemoDossier() {
    CFamille anchor;
    TableTransaction transaction(anchor);
    EDate today;
    today.Today();
    return transaction.Finish(WriteMasterData() && WriteDemoActivity(today));
}

bool FillDemoMasterData() {
    CFamille anchor;
    TableTransaction transaction(anchor);
    return transaction.Finish(WriteMasterData());
}

} // namespace tx::shell

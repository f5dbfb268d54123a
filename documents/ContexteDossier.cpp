// The documents' context filled from the open dossier.
#include "documents/ContexteDossier.h"

#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/company/DossierTables.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/CHistAction.h"
#include "tables/reference/CDevises.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace tx::documents {

namespace {

// The rate of a currency of the currencies table at a date.
class TauxDevises final : public ExchangeRates {
public:
    std::optional<double> RateAt(std::string_view currency, EDate date) const override {
        char key[CDevises::kCodeLength] = {};
        std::memcpy(key, currency.data(), std::min(currency.size(), sizeof key - 1));
        CDevises devises;
        if (devises.GetEqualKey(key, 0, sizeof key) < 0)
            return std::nullopt;
        return devises.GetTauxDate(date);
    }
};

// The action history of lines, kept by the history table; within a save, by one table object,
// made at the save's first line, that remembers what it read of the document's customer.
class HistoriqueLignes final : public LineHistory {
public:
    void MajHistoLigne(const unsigned char* line, const unsigned char* header) override {
        if (m_niveaux > 0)
            Ecriture().MajHistoLigne(line, header);
        else
            CHistAction().MajHistoLigne(line, header);
    }
    void DeleteHistoLigne(const unsigned char* line) override {
        if (m_niveaux > 0)
            Ecriture().DeleteHistoLigne(line);
        else
            CHistAction().DeleteHistoLigne(line);
    }
    void Begin() override { ++m_niveaux; }
    void End() override {
        if (--m_niveaux == 0)
            m_ecriture.reset();
    }

private:
    CHistAction& Ecriture() {
        if (!m_ecriture)
            m_ecriture.emplace().RetientPiece(true);
        return *m_ecriture;
    }

    int m_niveaux = 0;
    std::optional<CHistAction> m_ecriture;
};

// The supplier's furniture eco-contribution option for its purchase documents; -1 for a
// supplier not on file.
int EcoMobilierFournisseur(std::string_view code) {
    char key[tx::rec::Fourn::ksFrnCodeWidth] = {};
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
    CFourn fournisseurs;
    fournisseurs.SetReadLinks(false);
    if (fournisseurs.GetEqual(0, key, sizeof key) < 0)
        return -1;
    return fournisseurs.Rec().EcoMobilierPieces();
}

} // namespace

void ChargeContexteDossier(const CSociete& societe) {
    DocumentContext& context = DocumentContext::Get();
    const tx::rec::Societe record = societe.Rec();
    context.dossierCurrency = TexteChamp(record.CodeDevise());
    context.defaultWarehouse = TexteChamp(record.CodeDepotDefaut());
    context.remiseClientPrioritaire = record.RemiseClientPrioritaire() != 0;
    context.tpfHorsRegime = record.TPFHorsRegime() != 0;
    context.achatsPrixRevient = record.AchatsPrixRevient() != 0;
    context.weightUnit = record.UnitePoids();
    context.currentUser = AppContext::Get().currentUser;
    if (ESchema* schema = ESchema::Current()) {
        // The data folder: the tables may live on a server, the dossier's own files never do.
        const auto* dossier = dynamic_cast<const TarlenSchema*>(schema);
        context.dossierFolder = dossier != nullptr && !dossier->GetFilesFolder().IsEmpty()
                                    ? dossier->GetFilesFolder()
                                    : schema->GetPath(2);
        if (const DDico* dico = schema->GetDico())
            context.dictionaryVersion = dico->GetVersion();
    }
}

void InstallerContexteDossier() {
    static TauxDevises taux;
    static HistoriqueLignes historique;
    DocumentContext& context = DocumentContext::Get();
    context.rates = &taux;
    context.history = &historique;
    context.supplierEcoMobilier = &EcoMobilierFournisseur;
    static const bool suivi = [] {
        tx::tables::SuivreSociete(ChargeContexteDossier);
        return true;
    }();
    (void)suivi;
}

} // namespace tx::documents

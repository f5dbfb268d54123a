// The preferences sheet of the open dossier: a tree of pages that edit the company record in
// place (the buffer of the application's company table) and the dictionary's precisions. OK
// checks across the pages, takes the dossier for itself, writes what the shown pages changed,
// logs the document counters that changed and writes the company record; Cancel puts the
// company record back as it was when the sheet was built.
#pragma once

#include "preferences/CompanySheet.h"
#include "preferences/PrefArticles.h"
#include "preferences/PrefComptes.h"
#include "preferences/PrefDEB.h"
#include "preferences/PrefDecimaux.h"
#include "preferences/PrefDevis.h"
#include "preferences/PrefDivers.h"
#include "preferences/PrefGammes.h"
#include "preferences/PrefGeneral.h"
#include "preferences/PrefJournaux.h"
#include "preferences/PrefNumeros.h"
#include "preferences/PrefPieces.h"
#include "preferences/PrefTiers.h"
#include "preferences/formats/PrefFormats.h"
#include "preferences/internet/PrefConfigSMS.h"
#include "preferences/internet/PrefInternet.h"
#include "preferences/internet/PrefMessagerie.h"
#include "preferences/internet/PrefServices.h"

#include <functional>
#include <memory>
#include <vector>

class CSociete;
class DDicoHandler;

class CNewPreferences : public CCompanySheet {
    DECLARE_DYNAMIC(CNewPreferences)
public:
    // Whether this workstation may take the dossier for itself (nobody else works on it); the
    // sheet asks it on OK and writes nothing without it.
    using AloneOnDossier = std::function<bool()>;

    // Gives range n (0 to 2) its singular and plural names in the dictionary.
    using RangeRenamer = std::function<void(int n, const Chaine& singular, const Chaine& plural)>;

    // The application's check of a journal code or an account number (an empty one passes):
    // false, the user told, when it is refused.
    using CodeCheck = std::function<bool(const Chaine& code)>;

    CNewPreferences(CSociete& company, DDicoHandler* dico, AloneOnDossier alone,
                    CWnd* parent = nullptr, UINT selectPage = 0);
    ~CNewPreferences() override;

    bool OnOK() override;

    CNewPrefDecimaux& DecimauxPage() { return m_decimaux; }
    CNewPrefDevis& DevisPage() { return m_devis; }
    CNewPrefPieces& PiecesPage() { return m_pieces; }
    CNewPrefNumeros& NumerosPage() { return m_numeros; }
    CNewPrefArticles& ArticlesPage() { return m_articles; }
    CNewPrefFormats& FormatsPage() { return m_formats; }
    CNewPrefGeneral& GeneralPage() { return m_general; }
    CNewPrefTiers& TiersPage() { return m_tiers; }
    CNewPrefDivers& DiversPage() { return m_divers; }
    CNewPrefDEB& DEBPage() { return m_deb; }
    CNewPrefJournaux& JournauxPage() { return m_journaux; }
    CNewPrefComptes& ComptesPage() { return m_comptes; }
    CNewPrefGammesGal& GammesPage() { return m_gammesGal; }
    CNewPrefConfigProxyHTTP& ProxyHttpPage() { return m_proxyHttp; }
    CNewPrefConfigProxyFTP& ProxyFtpPage() { return m_proxyFtp; }
    CPrefMessagerie& MessageriePage() { return m_messagerie; }
    CNewPrefConfigINetSave& INetSavePage() { return m_inetSave; }
    // Among the pages only while the online report service is activated.
    CNewPrefConfigKSV& KsvPage() { return m_ksv; }
    CNewPrefConfigSMS& SmsPage() { return m_sms; }
    // The page of range i (from 0); nullptr beyond the ranges.
    CNewPrefGamme* GammePage(size_t i) { return i < m_gammes.size() ? m_gammes[i].get() : nullptr; }

    void SetRangeRenamer(RangeRenamer renamer) { m_renameRange = std::move(renamer); }
    // The report models the numbering page offers, and the dossier's file where OK keeps the
    // model chosen for each kind.
    void SetDocumentModels(PieceModelSource source, const Chaine& modelsFile) {
        m_numeros.SetModelSource(std::move(source));
        m_modelsFile = modelsFile;
    }
    // The exchange's page, last under the "Internet" node. On OK, once shown, `keep` keeps what
    // it shows (false when it could not), then `kept` lets the program follow the settings.
    void AddExchangePage(CPropertyPage& page, std::function<bool()> keep,
                         std::function<void()> kept);
    void SetAccountingChecks(CodeCheck journal, CodeCheck account) {
        m_checkJournal = std::move(journal);
        m_checkAccount = std::move(account);
    }
    // One range page per range of the company record, each refreshed from it.
    void SyncRangePages();
    // Each shown range page's length within its bounds, all lengths together 9 characters.
    bool CheckRangeLengths();

private:
    // The declaration's regimes and delivery-condition numbers of both flows; false at the first
    // refused, its flow shown and its field focused.
    bool CheckDeclarationCodes();
    // The journal codes, then the account numbers of the record; false at the first refused,
    // its page shown.
    bool CheckAccountingCodes();
    // Document counters, in the order they are checked (deposit invoices to transfers, then
    // inventories to stock entries); false at the first refused, its text selected.
    bool CheckCounters();
    void LogCounterChanges();
    // The range pages' lengths and names into the record and the dictionary; true when the
    // dictionary changed.
    bool SaveRanges();
    bool SaveDecimals();
    // Each kind's model chosen on the numbering page into the dossier's models file.
    void SaveDocumentModels();
    void SaveExchangeSettings();
    // The program's display formats are read again from their file.
    void OnCancelled() override;

    DDicoHandler* m_dico;
    AloneOnDossier m_alone;
    CNewPrefArticles m_articles;
    CNewPrefFormats m_formats;
    CNewPrefGeneral m_general;
    CNewPrefDecimaux m_decimaux;
    CNewPrefPieces m_pieces;
    CNewPrefTiers m_tiers;
    CNewPrefDivers m_divers;
    CNewPrefDEB m_deb;
    CNewPrefJournaux m_journaux;
    CNewPrefComptes m_comptes;
    CNewPrefDevis m_devis;
    CNewPrefNumeros m_numeros;
    CNewPrefGammesGal m_gammesGal;
    std::vector<std::unique_ptr<CNewPrefGamme>> m_gammes;
    CNewPrefInternet m_internet;
    CNewPrefConfigINetSave m_inetSave;
    CNewPrefConfigProxyHTTP m_proxyHttp;
    CNewPrefConfigProxyFTP m_proxyFtp;
    CPrefMessagerie m_messagerie;
    CNewPrefConfigKSV m_ksv;
    CNewPrefConfigSMS m_sms;
    RangeRenamer m_renameRange;
    CodeCheck m_checkJournal;
    CodeCheck m_checkAccount;
    Chaine m_modelsFile;
    CPropertyPage* m_exchange = nullptr;
    std::function<bool()> m_keepExchange;
    std::function<void()> m_exchangeKept;
};

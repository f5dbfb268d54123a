/*
 * Gathers the preference pages of a dossier in one sheet and saves them on OK. Most pages work on
 * the same company record buffer, which is written once, near the end of OnOK; the dictionary,
 * formats, document models and program settings are saved by steps of their own. OnOK runs the
 * checks that can refuse before most of the writing, and shows the page at fault where it can.
 * Range pages come and go with the number of levels in the record.
 */
#include "preferences/CNewPreferences.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dossier/AppContext.h"
#include "dossier/EEventLog.h"
#include "env/AppIdentity.h"
#include "platform/dictionary/DDico.h"
#include "platform/os/IniDocument.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/company/DossierTables.h"
#include "windows/bound/EEdit.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

IMPLEMENT_DYNAMIC(CNewPreferences, CCompanySheet)

namespace {

namespace ids = tx::res::ids;

// Till receipts (24) have no counter to set here: checking them as an empty prefix and 0 would
// refuse every OK of a dossier holding one.
constexpr int kPrefCheckedKinds[] = {19, 20, 21, 22, 23, 25, 26, 27, 9, 10, 11, 12, 13};

using tx::rec::Societe;

// The journal codes and account numbers of the company record, in the order they are checked.
constexpr uint32_t kPrefJournalCodes[] = {Societe::kJlAchatOffset,
                                          Societe::kJlBanqueOffset,
                                          Societe::kTexteModePaiementOffset,
                                          Societe::kJournalEncaissementDefautOffset,
                                          Societe::kJlDecaissementOffset,
                                          Societe::kJlVenteOffset,
                                          Societe::kJlODOffset};
constexpr uint32_t kPrefAccounts[] = {
    Societe::kCompteDefaut10Offset,    Societe::kCompteBanqueOffset,
    Societe::kCompteAttenteOffset,     Societe::kCompteDefaut6Offset,
    Societe::kCompteDefaut2Offset,     Societe::kCompteDivers4Offset,
    Societe::kCompteDefaut8Offset,     Societe::kCompteDefaut4Offset,
    Societe::kCompteAchatVente4Offset, Societe::kCompteAchatVente3Offset,
    Societe::kCompteDefaut3Offset,     Societe::kCompteDefaut7Offset,
    Societe::kCompteDivers3Offset,     Societe::kCompteDefaut1Offset,
    Societe::kCompteDefaut5Offset,     Societe::kCompteDefaut9Offset,
    Societe::kCompteAchatVente1Offset, Societe::kCompteAchatVente2Offset,
    Societe::kCompteAchatVente6Offset, Societe::kCompteAchatVente5Offset,
    Societe::kCompteDivers1Offset,     Societe::kCompteDivers2Offset,
    Societe::kCompteCaisse2Offset,
};
// Widths of the fields in the record, in bytes: the most that PrefRecordText may read from each
// offset.
constexpr int kPrefJournalWidth = 9;
constexpr int kPrefAccountWidth = 16;

// A text that fills its field has no terminating zero. strnlen stops at the width, so a
// nine-character journal code is read whole without running on into the next field.
Chaine PrefRecordText(const unsigned char* record, uint32_t offset, int width) {
    const char* text = reinterpret_cast<const char*>(record + offset);
    return Chaine(std::string(text, strnlen(text, size_t(width))).c_str());
}

} // namespace

CNewPreferences::CNewPreferences(CSociete& company, DDicoHandler* dico, AloneOnDossier alone,
                                 CWnd* parent, UINT selectPage)
    : CCompanySheet(ids::kPrefTitre, company, true, parent, selectPage), m_dico(dico),
      m_alone(std::move(alone)), m_articles(company.GetBuffer(), dico),
      m_formats(ApplicationFormats(), CListFormat::DefaultPath()), m_general(company.GetBuffer()),
      m_decimaux(company.GetBuffer(), dico), m_pieces(company.GetBuffer()),
      m_tiers(company.GetBuffer()), m_divers(company.GetBuffer()), m_deb(company.GetBuffer()),
      m_journaux(company.GetBuffer()), m_comptes(company.GetBuffer()), m_devis(company.GetBuffer()),
      m_numeros(company.GetBuffer()),
      m_gammesGal(company.GetBuffer(), [this] { SyncRangePages(); }) {
    AddPage(&m_articles);
    AddPage(&m_formats);
    AddPage(&m_general);
    AddPage(&m_decimaux);
    AddPage(&m_pieces);
    AddPage(&m_devis);
    AddPage(&m_tiers);
    AddPage(&m_divers);
    AddPage(&m_deb);
    AddPage(&m_journaux);
    AddPage(&m_comptes);
    AddPage(&m_numeros);
    AddPage(&m_gammesGal);
    // Called at this point so that the ranges the record already counts get their pages right
    // after the general range page, ahead of the internet ones.
    SyncRangePages();
    AddPage(&m_internet);
    AddPage(&m_inetSave);
    // A page left out here never gets a window, so the window test in OnOK passes over it.
    if (CNewPrefConfigSMS::HasProviders())
        AddPage(&m_sms);
    AddPage(&m_proxyHttp);
    AddPage(&m_proxyFtp);
    AddPage(&m_messagerie);
    if (IsKsvActivated())
        AddPage(&m_ksv);
}

// The sheet keeps a bare pointer to the page, which stays the caller's and must live as long as
// the sheet uses it. `keep` saves the settings and tells whether it could; `kept` is called
// afterwards. Either may be empty.
void CNewPreferences::AddExchangePage(CPropertyPage& page, std::function<bool()> keep,
                                      std::function<void()> kept) {
    page.SetCaption(InternetPageCaption(ids::kPrefLiaisonEMail).c_str());
    AddPage(&page);
    m_exchange = &page;
    m_keepExchange = std::move(keep);
    m_exchangeKept = std::move(kept);
}

// Does nothing for a page that was never opened. A failed save is reported but does not stop the
// rest, and `kept` runs in both cases.
void CNewPreferences::SaveExchangeSettings() {
    if (m_exchange == nullptr || !m_exchange->IsWindow())
        return;
    if (m_keepExchange && !m_keepExchange())
        ReportUnsavedSettings(this, ids::kPrefLiaisonEMail);
    if (m_exchangeKept)
        m_exchangeKept();
}

CNewPreferences::~CNewPreferences() {
    // The pages' windows go before the pages, which are members.
    DestroyWindow();
}

// Brings the range pages in line with the record's number of levels, held between 0 and
// kMaxGammes. Going from one level to three adds pages 2 and 3; going back drops 3, then 2, so the
// numbers left run from 1 without a gap.
void CNewPreferences::SyncRangePages() {
    const size_t count =
        size_t(std::clamp<int>(tx::rec::Societe(m_company.GetBuffer()).NbNiveauxGammes(), 0,
                               CNewPrefGammesGal::kMaxGammes));
    while (m_gammes.size() < count) {
        m_gammes.push_back(
            std::make_unique<CNewPrefGamme>(m_company.GetBuffer(), int(m_gammes.size()) + 1));
        AddPage(m_gammes.back().get());
    }
    while (m_gammes.size() > count) {
        // The page leaves the sheet before pop_back destroys it, or the sheet would keep a
        // dangling pointer.
        RemovePage(GetPageIndex(m_gammes.back().get()));
        m_gammes.pop_back();
    }
    // Pages that stay are updated too, not just the new ones.
    for (const auto& page : m_gammes)
        page->UpdateBounds();
}

// The lengths of all ranges must add up to exactly 9: 2, 3 and 4 pass, 3, 3 and 2 are refused. A
// dossier without levels has nothing to check.
bool CNewPreferences::CheckRangeLengths() {
    const tx::rec::Societe r(m_company.GetBuffer());
    if (r.NbNiveauxGammes() == 0)
        return true;
    int total = 0;
    for (size_t i = 0; i < m_gammes.size(); ++i) {
        CNewPrefGamme& page = *m_gammes[i];
        // A page never opened has no typed length, so the record's own counts in the sum.
        if (!page.IsWindow()) {
            total += r.LongueurGamme(int(i));
            continue;
        }
        // Each typed length is held to its page's limits before the sum is judged, so the message
        // can name the limits and the cursor go to the field at fault.
        if (page.Length() < page.Minimum() || page.Length() > page.Maximum()) {
            Chaine text;
            text.FormatRes(ids::kPrefSaisieErronee, page.Minimum(), page.Maximum());
            SetActivePage(&page);
            TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
            if (EEdit* edit = page.LengthEdit())
                edit->SetFocus();
            return false;
        }
        total += page.Length();
    }
    constexpr int kRangeCodeLength = 9;
    if (total == kRangeCodeLength)
        return true;
    Chaine text;
    text.FormatRes(ids::kPrefSommeGammes, kRangeCodeLength);
    TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Information, 0);
    return false;
}

// Puts the ranges into the record buffer and tells whether the dictionary has to be saved; false
// does not mean failure. It must run before the company record is written in OnOK.
bool CNewPreferences::SaveRanges() {
    tx::rec::Societe r(m_company.GetBuffer());
    // Ranges switched off on their page are cleared by the level count alone; lengths and names
    // are left as they are.
    if (m_gammesGal.IsShown() && !m_gammesGal.IsManaged()) {
        r.SetNbNiveauxGammes(0);
        return false;
    }
    bool renamed = false;
    if (m_gammesGal.IsShown() || r.NbNiveauxGammes() > 0)
        for (size_t i = 0; i < m_gammes.size(); ++i) {
            CNewPrefGamme& page = *m_gammes[i];
            // A range needs both its names.
            if (!page.IsModified() || page.Singular().IsEmpty() || page.Plural().IsEmpty())
                continue;
            // The index counts from 0 here, while the pages are numbered from 1.
            r.SetLongueurGamme(int(i), page.Length());
            if (m_renameRange)
                m_renameRange(int(i), page.Singular(), page.Plural());
            renamed = true;
        }
    if (m_gammesGal.IsShown())
        CNewPrefGammesGal::TreeModeSetting().Set(m_gammesGal.TreeMode());
    return renamed;
}

// Checks the codes already in the record buffer, and only if their page was shown, so an old code
// nobody looked at does not block OK. The first refusal opens the page on the flow and field
// concerned. Since only the low byte of a delivery-condition number counts, 259 is judged as 3.
bool CNewPreferences::CheckDeclarationCodes() {
    if (!m_deb.IsShown())
        return true;
    const tx::rec::Societe r(m_company.GetBuffer());
    // Dispatches first, then arrivals; the regimes before the delivery-condition numbers.
    const struct {
        bool dispatch;
        UINT field;
        int16_t regime;
    } regimes[] = {
        {true, CNewPrefDEB::kRegime, r.ReglCliNbJours()},
        {true, CNewPrefDEB::kRegimeAvoirs, r.ReglCliFinMois()},
        {false, CNewPrefDEB::kRegime, r.ReglFournNbJours()},
        {false, CNewPrefDEB::kRegimeAvoirs, r.ReglFournFinMois()},
    };
    for (const auto& c : regimes)
        if (!CSociete::IsRegimeDEBValide(this, c.dispatch, c.regime)) {
            SetActivePage(&m_deb);
            m_deb.ShowFlow(c.dispatch, c.field);
            return false;
        }
    // The number is checked on its low byte.
    for (const auto& [dispatch, number] :
         {std::pair{true, r.ReglCliValeur1()}, std::pair{false, r.ReglFournValeur1()}})
        if (!CSociete::IsCondLivValide(this, uint8_t(number))) {
            SetActivePage(&m_deb);
            m_deb.ShowFlow(dispatch, CNewPrefDEB::kConditionNumber);
            return false;
        }
    return true;
}

// Each check is optional and skipped when no function was set. Empty fields are passed to it as
// well, so it is the function that decides whether a blank code is accepted. The first refusal
// shows the page and ends the check.
bool CNewPreferences::CheckAccountingCodes() {
    const unsigned char* record = m_company.GetBuffer();
    if (m_checkJournal)
        for (uint32_t offset : kPrefJournalCodes)
            if (!m_checkJournal(PrefRecordText(record, offset, kPrefJournalWidth))) {
                SetActivePage(&m_journaux);
                return false;
            }
    if (m_checkAccount)
        for (uint32_t offset : kPrefAccounts)
            if (!m_checkAccount(PrefRecordText(record, offset, kPrefAccountWidth))) {
                SetActivePage(&m_comptes);
                return false;
            }
    return true;
}

// Stops at the first counter refused and selects its whole text, ready to be typed over.
// CheckedEdit may give null, hence the test.
bool CNewPreferences::CheckCounters() {
    for (int kind : kPrefCheckedKinds)
        if (!m_numeros.CheckCounter(kind)) {
            if (EEditNoPiece* edit = m_numeros.CheckedEdit())
                edit->SetSel(0, -1);
            return false;
        }
    return true;
}

// Belongs after the counter checks and before the record is written; with no change, no event is
// logged.
void CNewPreferences::LogCounterChanges() {
    const Chaine lines = m_numeros.CounterChanges();
    if (!lines.IsEmpty())
        AddEventLog("NUP", lines, Chaine(), false);
}

// True also when there was nothing to save. The editor's changes are saved first, then the
// dictionary, whose result decides whether OnOK goes on.
bool CNewPreferences::SaveDecimals() {
    if (!m_decimaux.IsModified() || m_dico == nullptr)
        return true;
    m_decimaux.Editor().Save();
    return m_dico->Save();
}

void CNewPreferences::SaveDocumentModels() {
    if (!m_numeros.IsShown() || m_modelsFile.IsEmpty())
        return;
    const auto chosen = m_numeros.ChosenModels();
    // With no model chosen, the models file is neither opened nor rewritten.
    if (chosen.empty())
        return;
    IniDocument models(m_modelsFile);
    models.SetPath(m_modelsFile);
    for (const auto& [family, model] : chosen)
        models.SetText(family.c_str(), "Modele", model);
    // The rest of the preferences is kept all the same.
    if (!models.Save())
        TaskMessageBox(this, tx::core::ResourceText(ids::kPrefModelesErreurSauvegarde), kTaskOk,
                       nullptr, TaskIcon::Information, 0);
}

void CNewPreferences::OnCancelled() {
    // The formats page was built on the application's formats, not on the company record, so a
    // cancel has to reload it separately.
    m_formats.ReloadFormats();
}

// The order matters: input checks, sole use of the dossier, decimals, codes and counters come
// first, each able to return false; the saving of the other pages follows. The dictionary and then
// the company record close the sequence, because the steps before them still change both.
bool CNewPreferences::OnOK() {
    if (!CheckDeclarationCodes() || !CheckRangeLengths())
        return false;
    // A period the exchange's page refuses is put right before anything is written.
    if (m_exchange != nullptr && m_exchange->IsWindow() && !m_exchange->UpdateData(TRUE)) {
        SetActivePage(m_exchange);
        return false;
    }
    // Counters still being typed are taken over first, so that the checks and the log below work
    // on them.
    if (m_numeros.IsShown())
        m_numeros.TakeTypedCounters();
    // An empty function means that no test for other users is made.
    if (m_alone && !m_alone()) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kPrefPersonneSurDossier), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return false;
    }
    // Decimals the dictionary could not keep leave the sheet open, nothing else written.
    if (!SaveDecimals())
        return false;
    if (!CheckAccountingCodes())
        return false;
    if (m_numeros.IsShown()) {
        // Every counter is checked before the changes are logged: a refusal logs nothing.
        if (!CheckCounters() || !m_numeros.CheckPaymentCounters())
            return false;
        LogCounterChanges();
    }
    // Comes after SaveDecimals so that the application takes up the decimals just saved.
    if (m_dico != nullptr)
        AppContext::Get().LoadPrecisions(m_dico->GetDico());
    // The collections' and formula variables' new names go into the dictionary, saved once at
    // the end.
    bool dicoChanged = false;
    if (m_articles.IsShown() && m_articles.IsModified()) {
        dicoChanged = m_articles.RenameCollections();
        // The call stands to the left of the "or" on purpose: the other way round, renamed
        // collections would short-circuit it and the formula variables would not be renamed.
        dicoChanged = m_articles.RenameFormulaVariables() || dicoChanged;
    }
    // Formats that could not be written are reported; the rest of the preferences still is.
    if (m_formats.IsChanged())
        m_formats.SaveFormats();
    if (m_general.IsShown())
        m_general.SaveOptions();
    if (m_pieces.IsShown())
        m_pieces.SaveOptions();
    SaveDocumentModels();
    if (m_tiers.IsShown())
        m_tiers.SaveCivilites();
    SaveExchangeSettings();
    if (SaveRanges())
        dicoChanged = true;
    // The internet services keep their settings only from a page that was shown.
    for (CPropertyPage* service :
         {static_cast<CPropertyPage*>(&m_inetSave), static_cast<CPropertyPage*>(&m_sms),
          static_cast<CPropertyPage*>(&m_proxyHttp), static_cast<CPropertyPage*>(&m_proxyFtp),
          static_cast<CPropertyPage*>(&m_messagerie), static_cast<CPropertyPage*>(&m_ksv)})
        if (service->IsWindow())
            service->OnOK();
    if (m_divers.IsShown())
        m_divers.SaveUserOptions();
    // One save covers the collections, formula variables and ranges. If it fails, the company
    // record is not written.
    if (dicoChanged && m_dico != nullptr && !m_dico->Save())
        return false;
    // A negative result is a failure and ends OnOK before anything is read again.
    if (m_company.Update(-1) < 0)
        return false;
    // The record is read back after the write, and what the program derives from it is loaded
    // last, from the fresh record.
    m_company.ReadSociete(this);
    tx::tables::ChargeArticleSociete(m_company);
    return true;
}

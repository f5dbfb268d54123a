/*
 * Joins the two rate pages over a single company buffer and decides whether their edits may be
 * stored. The pages write into that buffer as the user works, so the checks read accounts and
 * rates straight from it by offset. OK goes from the account checks to the hold on the dossier,
 * then to the update and the reload, and stops at the first refusal.
 */
#include "preferences/rates/TauxTVATPF.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/company/DossierTables.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CTauxTVATPF, CCompanySheet)

namespace {

namespace ids = tx::res::ids;
using tx::rec::Societe;

// Used for the TPF table as well, so the VAT and TPF entries must keep the same stride.
constexpr uint32_t kRatesEntry = Societe::kTauxTva1Offset - Societe::kTauxTva0Offset;
constexpr uint32_t kRatesEcoPair =
    Societe::kCompteAchatTva1Offset - Societe::kCompteAchatTva0Offset;
constexpr int kRatesAccountWidth = int(Societe::kCompteTva0AWidth);

} // namespace

CTauxTVATPF::CTauxTVATPF(CSociete& company, AloneOnDossier alone, AccountCheck check, CWnd* parent)
    : CCompanySheet(ids::kRecapTaux, company, false, parent, 0), m_alone(std::move(alone)),
      m_check(std::move(check)), m_tva(company.GetBuffer()), m_tpf(company.GetBuffer()) {
    AddPage(&m_tva);
    AddPage(&m_tpf);
}

CTauxTVATPF::~CTauxTVATPF() {
    // The pages' windows go before the pages, which are members.
    DestroyWindow();
}

// The length is bounded by the field's width, since an account filling the field need not end with
// a zero. Without a check function, any account passes.
bool CTauxTVATPF::CheckAccount(uint32_t offset, const Chaine& context) {
    const char* text = reinterpret_cast<const char*>(m_company.GetBuffer() + offset);
    const Chaine account(std::string(text, strnlen(text, size_t(kRatesAccountWidth))).c_str());
    return !m_check || m_check(account, context);
}

// Stops at the first refused account, so the user is not told of several at once.
bool CTauxTVATPF::CheckEntryAccounts(uint32_t receipts, uint32_t receiptsSales, uint32_t debits,
                                     uint32_t debitsSales, const Chaine& context) {
    for (uint32_t offset : {receipts, receiptsSales, debits, debitsSales})
        if (!CheckAccount(offset, context))
            return false;
    return true;
}

// A rate of 0 is not in use and its accounts are not checked; the exempt slot's eco-tax
// accounts always are.
bool CTauxTVATPF::CheckVatAccounts() {
    const unsigned char* company = m_company.GetBuffer();
    for (uint32_t i = 0; i < 10; ++i) {
        const uint32_t entry = kRatesEntry * i;
        const double rate = PrefPage::DoubleAt(company, Societe::kTauxTva0Offset + entry);
        // Slot 0 goes on even at a rate of 0, for its eco-tax accounts.
        if (i != 0 && rate == 0)
            continue;
        Chaine context;
        if (i == 0)
            context.FormatRes(ids::kTauxContexteExo, rate);
        else
            context.FormatRes(ids::kTauxContexteTva, rate, int(i));
        if (i != 0 && !CheckEntryAccounts(Societe::kCompteTvaEncAOffset + entry,
                                          Societe::kCompteTvaEncBOffset + entry,
                                          Societe::kCompteTva0AOffset + entry,
                                          Societe::kCompteTva0BOffset + entry, context))
            return false;
        const uint32_t pair = kRatesEcoPair * i;
        if (!CheckAccount(Societe::kCompteAchatTva0Offset + pair, context) ||
            !CheckAccount(Societe::kCompteVenteTva0Offset + pair, context))
            return false;
    }
    return true;
}

bool CTauxTVATPF::CheckTpfAccounts() {
    const unsigned char* company = m_company.GetBuffer();
    // Starts at 1, as the TPF page does not offer entry 0.
    for (uint32_t j = 1; j < 10; ++j) {
        const uint32_t entry = kRatesEntry * j;
        const double value = PrefPage::DoubleAt(company, Societe::kTauxTpf0Offset + entry);
        if (value == 0)
            continue;
        Chaine context;
        context.FormatRes(ids::kTauxContexteTpf, value, int(j));
        if (!CheckEntryAccounts(
                Societe::kCompteTpfEncAOffset + entry, Societe::kCompteTpfEncBOffset + entry,
                Societe::kCompteTpf0AOffset + entry, Societe::kCompteTpf0BOffset + entry, context))
            return false;
    }
    return true;
}

bool CTauxTVATPF::OnOK() {
    if (!CheckVatAccounts())
        return false;
    // Must come before the TPF check, which reads the record: an amount just changed from 0 to
    // 12.5 would otherwise still read as 0 and its accounts be skipped.
    m_tpf.StoreAmounts();
    if (!CheckTpfAccounts())
        return false;
    // Asked once the accounts have passed, so a refused account never leads to taking the dossier.
    // Without a function, the step is skipped.
    if (m_alone && !m_alone()) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kTauxPersonneSurDossier), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return false;
    }
    if (m_company.Update(-1) < 0)
        return false;
    // Reads the record back after the write, so that the item tables below are loaded from its
    // stored state.
    m_company.ReadSociete(this);
    // Items priced from now on take the new rates.
    tx::tables::ChargeArticleSociete(m_company);
    return true;
}

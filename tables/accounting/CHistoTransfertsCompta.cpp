// The history of accounting transfers.
#include "tables/accounting/CHistoTransfertsCompta.h"

#include "platform/engine/EDate.h"
#include "tables/base/Transaction.h"

#include <cstring>

// Records accounting transfers and deletes them together with what they produced. The constructor
// used decides m_cascade, which both AddTransfert and DeleteOne check before they touch a record.
// DeleteOne also needs SetCompta to have been called, and leaves its reason in m_echec for
// GetEchec.
CHistoTransfertsCompta::CHistoTransfertsCompta() : GDataTable(kTable) {}

CHistoTransfertsCompta::CHistoTransfertsCompta(const sParamTransfert& settings)
    : GDataTable(kTable), m_cascade(true) {
    CopieParametres(settings);
}

// Leaves the identifier and the date alone, so AddTransfert can set the date before calling it.
void CHistoTransfertsCompta::CopieParametres(const sParamTransfert& settings) {
    tx::rec::HistoTransfertsCompta r = Rec();
    r.SetParametre1(settings.parametre1);
    r.SetParametre2(settings.parametre2);
    r.SetOption1(settings.options[0]);
    r.SetOption2(settings.options[1]);
    r.SetOption3(settings.options[2]);
    r.SetOption4(settings.options[3]);
    r.SetParametre3(settings.parametre3);
    r.SetOption5(settings.options2[0]);
    r.SetOption6(settings.options2[1]);
}

int32_t CHistoTransfertsCompta::AddTransfert(const sParamTransfert& settings) {
    if (!m_cascade)
        return -1;
    // Clears the whole stored record, identifier included, so nothing of the previous transfer
    // reaches the new one.
    std::memset(GetBuffer(), 0, tx::rec::HistoTransfertsCompta::kStoredLength);
    EDate today;
    today.Today();
    Rec().SetDateTransfert(today);
    CopieParametres(settings);
    return Insert();
}

bool CHistoTransfertsCompta::DeleteOne(int32_t pos) {
    m_echec = kAucun;
    if (!m_cascade) {
        m_echec = kCascadeInactive;
        return false;
    }
    if (m_compta == nullptr) {
        m_echec = kComptaAbsente;
        return false;
    }
    if (RePos(pos) < 0) {
        m_echec = kHistorique;
        return false;
    }
    // Kept before the deletion, because the four accounting tables are still to be searched by it.
    const int32_t identifiant = Rec().Identifiant();
    // The accounting tables in this order; the first that fails is the one reported.
    constexpr IComptaTransferee::Table kTables[] = {
        IComptaTransferee::kEcritures, IComptaTransferee::kAnalytiques,
        IComptaTransferee::kEcheances, IComptaTransferee::kReglements};
    // Paired by index with kTables, so both lists must change together. A failure at index 2
    // reports kEcheances, and the settlements at index 3 are not tried.
    constexpr Echec kEchecs[] = {kEcritures, kAnalytiques, kEcheances, kReglements};
    const bool ok = EnUneTransaction(*this, [&] {
        // The history record goes first; a false return from this block fails the transaction as a
        // whole.
        if (!GDataTable::DeleteOne(GetCurrent())) {
            m_echec = kHistorique;
            return false;
        }
        for (size_t i = 0; i < std::size(kTables); ++i) {
            if (!m_compta->SupprimeTransfert(kTables[i], identifiant)) {
                m_echec = kEchecs[i];
                return false;
            }
        }
        return true;
    });
    // A commit that fails leaves the transfer in place.
    if (!ok && m_echec == kAucun)
        m_echec = kHistorique;
    return ok;
}

int32_t CHistoTransfertsCompta::IdentifiantCourant() const {
    int32_t id = 0;
    std::memcpy(&id, GetBuffer(), sizeof id);
    return id;
}

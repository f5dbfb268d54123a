// The statistics year record.
#include "tables/stats/CStatAnnee.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"

#include <cstring>

namespace tx::stats {

// Keeps statistics records, one per code, warehouse and year, and changes the figures in them. A
// posting calls OpenStat, then LockStat, then the Cumule methods, which touch only the buffer, and
// last WriteStat, which stores it. m_pos is the open record, or -1, and ties these steps together.
// While writes are deferred, m_differees holds the records and m_ouvertes finds their positions by
// key, until EcritDifferees writes them out.
double LitDouble(const unsigned char* record, int offset) {
    double value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

void EcritDouble(unsigned char* record, int offset, double value) {
    std::memcpy(record + offset, &value, sizeof value);
}

CStatAnnee::CStatAnnee(int table, const StatLayout& layout, int placement)
    : GDataTable(table, nullptr, placement, 0, true), m_layout(layout) {
    // A posting reads a statistics record, then locks it to post into it.
    KeepReadForLock(true);
}

// The key starts as zeros and each text is cut one short of its width, so a zero byte always ends
// it: a width of 9 keeps 8 characters. The year goes in as two binary bytes.
std::string CStatAnnee::KeyOf(std::string_view code, std::string_view depot, int year) const {
    std::string key(m_layout.KeyLength(), '\0');
    std::memcpy(key.data() + m_layout.code, code.data(),
                std::min<size_t>(code.size(), m_layout.codeWidth - 1));
    if (m_layout.depotWidth > 0)
        std::memcpy(key.data() + m_layout.depot, depot.data(),
                    std::min<size_t>(depot.size(), m_layout.depotWidth - 1));
    const uint16_t annee = uint16_t(year);
    std::memcpy(key.data() + m_layout.annee, &annee, sizeof annee);
    return key;
}

bool CStatAnnee::OpenStat(std::string_view code, std::string_view depot, int year, bool create) {
    // The text stops at its first zero byte; when there is none, find gives the largest size and
    // the width decides.
    m_code.assign(code.substr(0, std::min<size_t>(code.find('\0'), m_layout.codeWidth - 1)));
    m_depot.assign(depot.substr(0, std::min<size_t>(depot.find('\0'), 4)));
    const std::string key = KeyOf(m_code, m_depot, year);
    // A record this operation keeps is taken from memory, not looked up again.
    const auto ouverte = m_ouvertes.find(key);
    if (ouverte != m_ouvertes.end() && m_differees.Garde(ouverte->second))
        m_pos = m_differees.Relit(ouverte->second, false);
    else if ((m_pos = GetEqual(0, key.data(), int(key.size()))) >= 0)
        m_differees.Recouvre(m_pos);
    if (m_pos < 0 && create) {
        InitBuffer();
        // Clears what InitBuffer may have put in the stored part, since the accumulators must
        // start from zero. The key then goes at the very front of the record.
        std::memset(GetBuffer(), 0, m_layout.stored);
        std::memcpy(GetBuffer(), key.data(), key.size());
        m_pos = Insert();
    }
    if (m_pos >= 0 && m_differees.Actives())
        m_ouvertes[key] = m_pos;
    return m_pos >= 0;
}

bool CStatAnnee::LockStat() {
    // The record read again must be the one that was open; another position counts as a failure.
    return m_pos >= 0 && m_differees.Relit(m_pos, true) == m_pos;
}

int32_t CStatAnnee::WriteStat(int32_t pos) {
    m_pos = m_differees.Ecrit(pos) ? pos : -1;
    return m_pos;
}

bool CStatAnnee::EcritDifferees() {
    // Deferral ends and the positions are forgotten before the kept records are written, so the
    // next OpenStat looks its record up by key.
    m_differees.Active(false);
    m_ouvertes.clear();
    return m_differees.Vide();
}

bool CStatAnnee::SwitchYear(int year, bool write) {
    // Already on that year's record: it stays open and locked as the posting left it.
    uint16_t annee = 0;
    std::memcpy(&annee, GetBuffer() + m_layout.annee, sizeof annee);
    if (m_pos >= 0 && annee == year)
        return true;
    if (write) {
        if (WriteStat(m_pos) < 0)
            return false;
    } else {
        Unlock();
    }
    // Copies are needed: OpenStat assigns m_code and m_depot, and must not read them through views
    // of themselves.
    const std::string code = m_code, depot = m_depot;
    // A missing year is created, even when `write` is false.
    return OpenStat(code, depot, year, true) && LockStat();
}

void CStatAnnee::Cumule(int offset, double value, int decimals, bool add) {
    // A negative offset makes the call do nothing.
    if (offset < 0)
        return;
    double total = LitDouble(GetBuffer(), offset);
    ApplyAmount(total, add ? kAmountAdd : kAmountSubtract, value, decimals, true);
    EcritDouble(GetBuffer(), offset, total);
}

void CStatAnnee::CumuleMois(int offset, int month, double value, int decimals, bool add) {
    if (offset < 0 || month < 1 || month > 12)
        return;
    // Doubles are 8 bytes apart: month 3 is at offset + 16.
    Cumule(offset + 8 * (month - 1), value, decimals, add);
}

void CStatAnnee::CumulePaire(int offset, int month, double quantity, double value, bool add) {
    if (offset < 0 || month < 1 || month > 12)
        return;
    const Precisions& p = AppContext::Get().precisions;
    // A pair takes 16 bytes: for month 3 the quantity is at offset + 32 and the value at offset +
    // 40, each rounded to its own decimals.
    Cumule(offset + 16 * (month - 1), quantity, p.quantite, add);
    Cumule(offset + 16 * (month - 1) + 8, value, p.montant, add);
}

bool CStatAnnee::SetRangeCode(std::string_view code, std::string_view depot) {
    const std::string low = KeyOf(code, depot, 0);
    // The compared length stops before the year, so the same bytes serve as both bounds and take
    // in all years of the code.
    const int length = int(m_layout.depotWidth > 0 ? m_layout.depot + m_layout.depotWidth
                                                   : m_layout.code + m_layout.codeWidth);
    return SetKeyRange(0, low.data(), length, low.data(), length);
}

std::vector<std::vector<unsigned char>>
CStatAnnee::ChargeAnnees(std::string_view code, std::string_view depot, int lastYear) {
    std::vector<std::vector<unsigned char>> annees;
    SetRangeCode(code, depot);
    for (int32_t pos = GetLast(); pos >= 0; pos = GetPrevious()) {
        uint16_t year;
        std::memcpy(&year, GetBuffer() + m_layout.annee, sizeof year);
        if (year > lastYear)
            continue;
        // With lastYear 2024 and records for 2024 and 2021, the first fills index 0. The second
        // has index 3, so the list grows to 4: indexes 1 to 3 get zeros and the keys of 2023 to
        // 2021, then index 3 is overwritten by the record.
        const size_t index = size_t(lastYear - year);
        if (annees.size() <= index) {
            const size_t from = annees.size();
            annees.resize(index + 1);
            for (size_t i = from; i < annees.size(); ++i) {
                annees[i].assign(m_layout.stored, 0);
                const std::string key = KeyOf(code, depot, lastYear - int(i));
                std::memcpy(annees[i].data(), key.data(), key.size());
            }
        }
        std::memcpy(annees[index].data(), GetBuffer(), m_layout.stored);
    }
    // Lifts the range, which would otherwise limit later reads to this code.
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    return annees;
}

} // namespace tx::stats

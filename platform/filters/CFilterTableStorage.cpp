// Saved filters and their conditions over the saved-filters table.
#include "platform/filters/CFilterTableStorage.h"

#include "platform/dictionary/DRubricTable.h"

#include <cstring>

namespace {

constexpr int kZoneWidth = 80;
constexpr int32_t kOrFlag = 1;
constexpr int32_t kCaseFlag = 1;

// Tells a filter's header from a clause record: both key numbers of a header are 0, while a clause
// carries its filter's number and a rank from 1. The key text keeps out other tables' filters.
bool IsFilterOf(CFilterTable& table, const char* tableName) {
    Chaine key;
    table.GetChaineCle(key);
    return table.GetCle1() == 0 && table.GetCle2() == 0 && std::strcmp(key.c_str(), tableName) == 0;
}

Chaine Bounded(const Chaine& text) {
    return text.GetLength() > CFilterTableStorage::kValueLength
               ? Chaine(text.c_str(), CFilterTableStorage::kValueLength)
               : text;
}

} // namespace

Chaine CFilterTableStorage::TableName(const DRubricTable& rubric) {
    return rubric.GetFileName();
}

bool CFilterTableStorage::EnumFilters(int position, const char* tableName, Chaine& name,
                                      int32_t& id) {
    if (!m_table || position < 0 || !tableName)
        return false;
    bool found = false;
    int index = 0;
    // The walk ends at the first record that is not a header of this table, so it counts on the
    // table's order keeping those headers together.
    for (bool more = m_table->Premier(tableName); more && IsFilterOf(*m_table, tableName);
         more = m_table->Suivant()) {
        if (index++ == position) {
            m_table->GetChaine1(name);
            id = m_table->GetIdFiltre();
            found = true;
            break;
        }
    }
    m_table->FinParcours();
    return found;
}

std::vector<CFilterTableStorage::SFilterName>
CFilterTableStorage::ListFilters(const char* tableName) {
    std::vector<SFilterName> filters;
    SFilterName filter;
    while (EnumFilters(int(filters.size()), tableName, filter.name, filter.id))
        filters.push_back(filter);
    return filters;
}

// On success the header is the table's current record, and still locked when `lock` was true: the
// caller changes it and must then call Unlock.
bool CFilterTableStorage::ReadHeader(const char* tableName, int32_t id, bool lock) {
    if (!m_table || !tableName || id <= 0 || !m_table->Lit(id, lock))
        return false;
    // A number alone may lead to a clause or to another table's filter, hence the check; the lock
    // just taken is given back on a mismatch.
    if (IsFilterOf(*m_table, tableName))
        return true;
    if (lock)
        m_table->Unlock();
    return false;
}

std::unique_ptr<CCondition> CFilterTableStorage::LoadFilter(const char* tableName, int32_t id,
                                                            const DRubricTable* rubric) {
    if (!ReadHeader(tableName, id, false))
        return nullptr;
    auto condition = std::make_unique<CCondition>(rubric);
    // Ranks are read from 1 up to the first one absent, so clauses must be numbered without gaps:
    // with ranks 1, 2 and 4, only two clauses load.
    for (int32_t rank = 1; m_table->Cherche(tableName, id, rank); ++rank) {
        SConditionClause clause;
        clause.variable = uint32_t(m_table->GetEntier1());
        clause.op = EConditionOp(m_table->GetEntier2());
        clause.orWithPrevious = (m_table->GetEntier3() & kOrFlag) != 0;
        clause.caseSensitive = (m_table->GetEntier4() & kCaseFlag) != 0;
        m_table->GetChaine2(clause.value);
        char zone[kZoneWidth + 1] = {};
        m_table->GetZone(zone);
        clause.value2 = Chaine(zone, kZoneWidth, true);
        condition->Add(clause);
    }
    return condition;
}

void CFilterTableStorage::ClearRecord() {
    const char zone[kZoneWidth] = {};
    m_table->SetIdFiltre(0);
    m_table->SetCle1(0);
    m_table->SetCle2(0);
    m_table->SetChaine1("");
    m_table->SetChaineCle("");
    m_table->SetEntier1(0);
    m_table->SetEntier2(0);
    m_table->SetEntier3(0);
    m_table->SetEntier4(0);
    m_table->SetEntier5(0);
    m_table->SetChaine2("");
    m_table->SetZone(zone);
}

bool CFilterTableStorage::WriteClause(const char* tableName, int32_t id, int32_t rank,
                                      const SConditionClause& clause) {
    // The record still holds what the last operation left, such as the filter's name in the first
    // text; clearing it first keeps that out of the clause.
    ClearRecord();
    m_table->SetCle1(id);
    m_table->SetCle2(rank);
    m_table->SetChaineCle(tableName);
    m_table->SetEntier1(int32_t(clause.variable));
    m_table->SetEntier2(int32_t(clause.op));
    m_table->SetEntier3(clause.orWithPrevious ? kOrFlag : 0);
    m_table->SetEntier4(clause.caseSensitive ? kCaseFlag : 0);
    m_table->SetChaine2(Bounded(clause.value).c_str());
    char zone[kZoneWidth] = {};
    // Bounded to 63 bytes, the copy fits the 80-byte zone and leaves zeros after the text.
    const Chaine upper = Bounded(clause.value2);
    std::memcpy(zone, upper.c_str(), size_t(upper.GetLength()));
    m_table->SetZone(zone);
    return m_table->Enregistre();
}

bool CFilterTableStorage::DeleteClauses(const char* tableName, int32_t id) {
    // Supprime stands before `&& ok` below so that one failed deletion does not stop the others
    // from being tried; the failure is still returned.
    bool ok = true;
    for (int32_t rank = 1; m_table->Cherche(tableName, id, rank); ++rank)
        ok = m_table->Supprime() && ok;
    return ok;
}

int32_t CFilterTableStorage::SaveFilter(const char* tableName, int32_t id, const Chaine& name,
                                        const CCondition& condition) {
    if (!m_table || !tableName || name.IsEmpty())
        return 0;
    if (id != 0) {
        if (!ReadHeader(tableName, id, true))
            return 0;
        m_table->SetChaine1(name.c_str());
        const bool written = m_table->Enregistre();
        m_table->Unlock();
        // The old clauses go before the new ones are written from rank 1: were five clauses
        // replaced by three, ranks 4 and 5 would otherwise load as part of the new condition.
        if (!written || !DeleteClauses(tableName, id))
            return 0;
    } else {
        ClearRecord();
        m_table->SetChaineCle(tableName);
        m_table->SetChaine1(name.c_str());
        if (!m_table->Enregistre())
            return 0;
        // Taken right after the header is saved, because WriteClause clears the record, its number
        // included; the clauses are keyed by this number.
        id = m_table->GetIdFiltre();
    }
    int32_t rank = 0;
    for (const SConditionClause& clause : condition.GetClauses())
        if (!WriteClause(tableName, id, ++rank, clause))
            return 0;
    return id;
}

bool CFilterTableStorage::RenameFilter(const char* tableName, int32_t id, const Chaine& name) {
    if (name.IsEmpty() || !ReadHeader(tableName, id, true))
        return false;
    m_table->SetChaine1(name.c_str());
    // The result is kept aside so that the lock is released even when saving fails.
    const bool written = m_table->Enregistre();
    m_table->Unlock();
    return written;
}

int32_t CFilterTableStorage::DuplicateFilter(const char* tableName, int32_t id,
                                             const Chaine& name) {
    const std::unique_ptr<CCondition> condition = LoadFilter(tableName, id, nullptr);
    return condition ? SaveFilter(tableName, 0, name, *condition) : 0;
}

bool CFilterTableStorage::DeleteFilter(const char* tableName, int32_t id) {
    // The header goes first: if it cannot be deleted, the clauses are left alone and the filter
    // stays whole.
    if (!ReadHeader(tableName, id, false) || !m_table->Supprime())
        return false;
    return DeleteClauses(tableName, id);
}

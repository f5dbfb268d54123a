// The company record as the open dossier keeps it, else read for the caller alone, or for the
// time of a piece of work.
#pragma once

#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

// Calls `use` with the company record; false when it cannot be read.
template <class Use> bool AvecSociete(Use use) {
    if (const CSociete* open = AppTables::Get().societe) {
        use(open->Rec());
        return true;
    }
    CSociete societe;
    if (societe.ReadSociete() < 0)
        return false;
    use(societe.Rec());
    return true;
}

// The application's company record for as long as it lives: the open one, else one read for that
// time (a dossier opened outside the program's windows, or before its opening shares its record),
// so that a long piece of work does not read it again for every record it computes.
class CompanyInUse {
public:
    CompanyInUse() : m_app(AppTables::Get()), m_before(m_app.societe) {
        if (m_before == nullptr && m_own.ReadSociete() >= 0)
            m_app.societe = &m_own;
    }
    ~CompanyInUse() { m_app.societe = m_before; }
    CompanyInUse(const CompanyInUse&) = delete;
    CompanyInUse& operator=(const CompanyInUse&) = delete;
    CSociete* Get() const { return m_app.societe; }

private:
    AppTables& m_app;
    CSociete* m_before;
    CSociete m_own;
};

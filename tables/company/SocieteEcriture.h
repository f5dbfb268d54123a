// One change of the company record: takes the record's lock (waiting for it) unless the caller
// holds it, opens a write transaction and re-reads the record inside it, so that the change is
// made on what is on file now and not on a copy another workstation has since overtaken.
// Commit writes the record and ends the transaction; leaving without it rolls back and releases
// the lock.
#pragma once

#include "tables/company/CSociete.h"

class CSociete::Ecriture {
public:
    Ecriture(CSociete& societe, bool takeLock);
    ~Ecriture();
    Ecriture(const Ecriture&) = delete;
    Ecriture& operator=(const Ecriture&) = delete;

    bool Ok() const { return m_pos >= 0; }
    int32_t Position() const { return m_pos; }
    bool Commit();

private:
    CSociete& m_societe;
    int32_t m_pos = -1;
    bool m_locked = false;
    bool m_inTransaction = false;
};

// Reference edits that make their own table object each time they are bound: delivery terms,
// transport modes and transaction natures, and the edits of the linked accounting dossier
// (journal codes, accounts, analytic grids and posts), which have a table only while the
// accounting link is on. Their list is the program's lookup dialog, opened modally; a record
// chosen there gives the bound value the record's first field, and the parent is told with
// message 2132 (control id, the edit).
#pragma once

#include "dictionary/rec/Codejal.h"
#include "dictionary/rec/Compte.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Grilles.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Postes.h"
#include "windows/controls/GEditCombo.h"

#include <cstdint>
#include <vector>

class DDico;

class EOwnTableEdit : public GEditCombo {
    DECLARE_DYNAMIC(EOwnTableEdit)
public:
    // Binds the edit to variable `number` of `record` and replaces its table by a new object
    // of its table on key 0 (none for an accounting edit while the link is off). False when the
    // variable does not exist.
    bool SetBuffer(const DDico& dico, uint32_t number, unsigned char* record);
    void SetData(int32_t pos) override;
    void OpenListe(int32_t pos) override;
    // The button opens the list even without a table (the edit's own rule decides).
    void OnClicked() override;
    uint32_t GetTableId() const { return m_tableId; }

protected:
    EOwnTableEdit(uint32_t table, bool accounting) : m_tableId(table), m_accounting(accounting) {}
    // Positions the table on the bound value before the list opens.
    void PositionOnValue();
    bool IsLinkOn() const;

private:
    uint32_t m_tableId;
    bool m_accounting;
};

#define TX_OWN_TABLE_EDIT(name, table, accounting)                                                 \
    class name : public EOwnTableEdit {                                                            \
        DECLARE_DYNCREATE(name)                                                                    \
    public:                                                                                        \
        name() : EOwnTableEdit(table, accounting) {}                                               \
    };
TX_OWN_TABLE_EDIT(EEditCondLiv, tx::rec::CondLiv::kTable, false)
TX_OWN_TABLE_EDIT(EEditGrilles, tx::rec::Grilles::kTable, true)
TX_OWN_TABLE_EDIT(EEditPostes, tx::rec::Postes::kTable, true)
#undef TX_OWN_TABLE_EDIT

// The codes of transport modes and transaction natures are numbers: a typed number is found
// exactly, else the next one.
class ENumberCodeEdit : public EOwnTableEdit {
public:
    int32_t SearchText() override;

protected:
    using EOwnTableEdit::EOwnTableEdit;
};

class EEditModeTrans : public ENumberCodeEdit {
    DECLARE_DYNCREATE(EEditModeTrans)
public:
    EEditModeTrans() : ENumberCodeEdit(tx::rec::ModeTransport::kTable, false) {}
};

class EEditNatureTrans : public ENumberCodeEdit {
    DECLARE_DYNCREATE(EEditNatureTrans)
public:
    EEditNatureTrans() : ENumberCodeEdit(tx::rec::NatTrans::kTable, false) {}
};

// Journal codes: no list while the accounting link is off; the journals of one type.
class EEditCodejal : public EOwnTableEdit {
    DECLARE_DYNCREATE(EEditCodejal)
public:
    EEditCodejal() : EOwnTableEdit(tx::rec::Codejal::kTable, true) {}
    // Keeps the journals of `type` (with a code text the list starts from).
    void SetFilter(int32_t type, const char* code);
    void OpenListe(int32_t pos) override;
    const unsigned char* GetFilterRecord() const { return m_filter; }

private:
    unsigned char m_filter[13] = {};
};

// Accounts: the accounts carrying a filter value, and the account class the list starts from.
class EEditNoCompta : public EOwnTableEdit {
    DECLARE_DYNCREATE(EEditNoCompta)
public:
    EEditNoCompta() : EOwnTableEdit(tx::rec::Compte::kTable, true) {}
    void SetFilter(int32_t value);
    bool IsFilterSet() const { return m_filterSet; }
    int m_accountClass = 0;

private:
    int32_t m_filterValue = 0;
    bool m_filterSet = false;
};

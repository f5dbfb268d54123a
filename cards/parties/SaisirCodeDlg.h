// The code of a record's copy, asked when a list duplicates a customer, a supplier, an item
// family, a representative, a customer family, a discount, a promotion, a price grid or a
// combination tree (the items and master items have dialogs of their own, made on this one):
// the dialog refuses a code already taken, then writes the copy (what a copy
// must not inherit cleared) and the rows that hang on the source under the new code: memos,
// pictures, contacts, addresses, periodic invoices, supplier links, descriptions, commission
// formulas, sales departments, discount grids, promotion lines, price-grid lines and range
// combinations, as the table has them. The lists reach it through the duplicators registered
// here.
#pragma once

#include "core/Chaine.h"
#include "windows/frames/GDialog.h"

#include <cstdint>
#include <functional>
#include <memory>

class EDataTable;

namespace tx::cards {

class CSaisirCodeDlg : public GDialog {
    DECLARE_DYNAMIC(CSaisirCodeDlg)
public:
    enum : UINT { IDD = 4059, kGroupId = 25922, kCodeId = 25262 };

    // The copy of the record of `table` whose code is `source`.
    CSaisirCodeDlg(uint32_t table, const Chaine& source, CWnd* parent = nullptr);
    ~CSaisirCodeDlg() override;

    BOOL OnInitDialog() override;
    // Writes the copy under the typed code; stays open on a code already taken or a failed
    // write.
    void OnOK() override;

    // The copy's code and position once the dialog ended with OK.
    const Chaine& GetNewCode() const { return m_newCode; }
    int32_t GetCopyPosition() const { return m_copy; }

    // The tables whose copies this dialog makes.
    static bool Serves(uint32_t table);

protected:
    // The dialog of template `templateId` for the copy of a record of `table`, whose codes have
    // `codeLength` characters.
    CSaisirCodeDlg(UINT templateId, uint32_t table, int codeLength, const Chaine& source,
                   CWnd* parent);

    // Writes the copy of the source under `code` and what hangs on it: the copy's position, or
    // -1. Where the table makes the codes, `code` is the designation typed and the copy's code
    // is put in m_newCode.
    virtual int32_t WriteCopy(const Chaine& code);

    void OnCodeChanged();
    DECLARE_MESSAGE_MAP()

    Chaine m_source;
    Chaine m_newCode;
    // The user types the designation, from which the table makes the code.
    bool m_madeCode = false;
    // The dialog closes even when the copy could not be written.
    bool m_closesOnFailure = false;

private:
    // The text typed: a code in capitals, or a designation as typed.
    Chaine Typed() const;

    uint32_t m_table;
    int m_codeLength;
    int32_t m_copy = -1;
};

// Hands `registrar` the duplicator of each table the dialog serves: it asks the code of the copy
// of record `pos` and answers the copy's position, -1 when the user cancelled.
using Duplicator = std::function<int32_t(EDataTable& table, int32_t pos)>;
void RegisterCodeDuplications(const std::function<void(uint32_t, Duplicator)>& registrar);

} // namespace tx::cards

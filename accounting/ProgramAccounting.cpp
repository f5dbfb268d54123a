#include "accounting/ProgramAccounting.h"

#include "accounting/transfer/TransfertComptaDlg.h"

namespace tx::accounting {

namespace {
constexpr unsigned kTransfertComptable = 5755;
} // namespace

bool RunAccountingCommand(unsigned id, CWnd* parent) {
    if (id != kTransfertComptable)
        return false;
    CTransfertComptaDlg dialog(parent, GetKeyState(VK_CONTROL) < 0);
    dialog.DoModal();
    return true;
}

} // namespace tx::accounting

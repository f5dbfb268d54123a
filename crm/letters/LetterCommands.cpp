/*
 * Maps a menu command or a table number to the letter dialog of customers or suppliers. Both entry
 * points end in RunLetterDialog, which runs the dialog modally and so returns once it is closed;
 * true means that a dialog was run, not that letters were produced.
 */
#include "crm/letters/LetterCommands.h"

#include "crm/letters/DlgLettreType.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"

namespace tx::crm {

namespace {

bool RunLetterDialog(uint32_t table, std::vector<int32_t> positions, bool fromMenu) {
    if (table == tx::rec::Client::kTable) {
        CDlgLettreTypeClient dialog(std::move(positions), fromMenu);
        dialog.DoModal();
        return true;
    }
    if (table == tx::rec::Fourn::kTable) {
        CDlgLettreTypeFourn dialog(std::move(positions), fromMenu);
        dialog.DoModal();
        return true;
    }
    return false;
}

} // namespace

bool RunLetterCommand(unsigned id) {
    if (id == kLettresClients)
        return RunLetterDialog(tx::rec::Client::kTable, {}, true);
    if (id == kLettresFournisseurs)
        return RunLetterDialog(tx::rec::Fourn::kTable, {}, true);
    return false;
}

bool OpenLettersOf(uint32_t table, std::vector<int32_t> positions) {
    return RunLetterDialog(table, std::move(positions), false);
}

} // namespace tx::crm

/*
 * Finds a party by its code on key 0 and locks its record through a table object handed to the
 * caller. Only a refused lock shows a message and drops that object.
 */
#include "tables/parties/PartyLock.h"

#include "core/AppServices.h"
#include "dossier/DossierApp.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyKeys.h"

#include <string>

std::unique_ptr<EDataTable> LockPartyOrSay(uint8_t side, std::string_view code, CWnd* parent) {
    std::unique_ptr<EDataTable> parties =
        DossierApp::AllocTable(uint32_t(tx::parties::PartyTable(side)));
    const auto key = tx::parties::CodeKey(code);
    const int32_t pos = parties ? parties->GetEqual(0, key.data(), int(key.size())) : -1;
    // A table that could not be allocated also ends here, as pos stays -1: the caller then gets
    // nullptr with no message shown.
    if (pos < 0 || parties->Lock(pos, false))
        return parties;
    Chaine text;
    text.FormatRes(tx::res::ids::kFicheEnCoursUtilisation, std::string(code).c_str());
    TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    return nullptr;
}

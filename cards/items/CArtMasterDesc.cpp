/*
 * Connects the notes page to the master's long description: Store saves the text under the given
 * kind and code, and typing notifies the card under the template's id.
 */
#include "cards/items/CArtMasterDesc.h"

#include "cards/items/CArtMasterView.h"
#include "tables/items/CDescArt.h"
#include "windows/CardView.h"

CArtMasterDesc::CArtMasterDesc(CArtMasterView& card, CDescArt& description, bool& shown)
    : NotesPage(card, kTemplate, description, shown), m_description(description) {}

void CArtMasterDesc::Store(int32_t kind, const Chaine& code, bool empty) {
    m_description.SaveDesc(uint8_t(kind), code.c_str(), empty);
}

void CArtMasterDesc::OnTextTyped() {
    m_view.SendMessage(tx::windows::kMsgFieldModified, kTemplate, 0);
}

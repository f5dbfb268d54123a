#include "cards/parties/ClientModelsPage.h"

#include "cards/parties/ClientView.h"
#include "dictionary/rec/Client.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/ModelesCombo.h"

#include <cstring>

namespace tx::parties {

namespace {

// The model choices in the order of the record's identifiers: quote, order, delivery note and
// invoice, each excluding then including tax.
struct ModelChoice {
    UINT combo;
    int kind;
    bool taxIncluded;
};
constexpr ModelChoice kChoices[] = {
    {26241, 20, false}, {26245, 20, true}, {26242, 21, false}, {26246, 21, true},
    {26244, 22, false}, {26248, 22, true}, {26243, 23, false}, {26247, 23, true},
};

CCliModeles::FamilyOf& InstalledFamilyOf() {
    static CCliModeles::FamilyOf familyOf;
    return familyOf;
}

// The identifiers lie unaligned in the record.
unsigned char* ModelField(unsigned char* customer, size_t choice) {
    return customer + tx::rec::Client::kModelesPiecesOffset + sizeof(uint64_t) * choice;
}

uint64_t StoredModel(unsigned char* customer, size_t choice) {
    uint64_t id = 0;
    std::memcpy(&id, ModelField(customer, choice), sizeof id);
    return id;
}

} // namespace

void CCliModeles::SetFamilyOf(FamilyOf familyOf) {
    InstalledFamilyOf() = std::move(familyOf);
}

BOOL CCliModeles::OnInitDialog() {
    ClientPage::OnInitDialog();
    for (const ModelChoice& choice : kChoices) {
        auto combo = std::make_unique<CModelesCombo>();
        tx::windows::CreateInPlaceOf(*combo, *this, choice.combo);
        if (!combo->IsWindow())
            continue;
        if (const FamilyOf& familyOf = InstalledFamilyOf())
            combo->Fill(familyOf(choice.kind, choice.taxIncluded), true);
        m_controls.push_back(std::move(combo));
    }
    Reload();
    return TRUE;
}

BOOL CCliModeles::OnSetActive() {
    Reload();
    return ClientPage::OnSetActive();
}

void CCliModeles::Reload() {
    unsigned char* customer = m_card.GetRecordBuffer();
    if (!customer || !IsWindow())
        return;
    for (size_t i = 0; i < std::size(kChoices); ++i)
        if (auto* combo = dynamic_cast<CModelesCombo*>(GetDlgItem(int(kChoices[i].combo))))
            combo->SelectByMUID(StoredModel(customer, i));
}

BOOL CCliModeles::OnCommand(WPARAM wParam, LPARAM lParam) {
    unsigned char* customer = m_card.GetRecordBuffer();
    if (HIWORD(wParam) == CBN_SELCHANGE && customer)
        for (size_t i = 0; i < std::size(kChoices); ++i) {
            auto* combo = dynamic_cast<CModelesCombo*>(GetDlgItem(int(kChoices[i].combo)));
            if (kChoices[i].combo != LOWORD(wParam) || !combo)
                continue;
            // Choosing the model already stored leaves the card as it is.
            const uint64_t chosen = combo->GetSelectedMUID();
            if (chosen != StoredModel(customer, i)) {
                std::memcpy(ModelField(customer, i), &chosen, sizeof chosen);
                m_card.SendMessage(tx::windows::kMsgFieldModified, kChoices[i].combo, 0);
            }
            return TRUE;
        }
    return ClientPage::OnCommand(wParam, lParam);
}

} // namespace tx::parties

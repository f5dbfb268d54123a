/*
 * Shows eight print model choices and writes each as a 64-bit identifier directly into the card's
 * record buffer. PrintModelsPage does this for both cards; the derived pages supply the template,
 * the offset of the identifiers and the order of the combos. Place i in that order is identifier i
 * in the record, for display and for storing alike. SetFamilyOf must be called before a page is
 * initialised, or its combos are not filled.
 */
#include "cards/parties/ClientModelsPage.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/ModelesCombo.h"
#include "windows/frames/CFichiersView.h"

#include <cstring>

namespace tx::parties {

namespace {

enum : UINT {
    kQuoteExcl = 26241,
    kOrderExcl = 26242,
    kInvoiceExcl = 26243,
    kDeliveryExcl = 26244,
    kQuoteIncl = 26245,
    kOrderIncl = 26246,
    kInvoiceIncl = 26247,
    kDeliveryIncl = 26248,
    kFamilyCopies = 25508,
    kFamilyCopiesSpin = 26782,
};
constexpr uint32_t kFamilyCopiesVariable = 22993;
constexpr int kMostCopies = 99;

// The document kind and price basis each combo chooses the model of.
struct ModelChoice {
    UINT combo;
    int kind;
    bool taxIncluded;
};
// Searched by combo identifier, so the order here is free; the order of the record is given by the
// two arrays below.
constexpr ModelChoice kModelChoices[] = {
    {kQuoteExcl, 20, false},   {kQuoteIncl, 20, true},     {kOrderExcl, 21, false},
    {kOrderIncl, 21, true},    {kDeliveryExcl, 22, false}, {kDeliveryIncl, 22, true},
    {kInvoiceExcl, 23, false}, {kInvoiceIncl, 23, true},
};

// A customer keeps its delivery-note models before its invoice models, a family after them.
constexpr std::array<UINT, 8> kCustomerModelCombos = {kQuoteExcl,   kQuoteIncl,    kOrderExcl,
                                                      kOrderIncl,   kDeliveryExcl, kDeliveryIncl,
                                                      kInvoiceExcl, kInvoiceIncl};
// The same combo can thus have two places: the invoice model excluding tax is at index 6 for a
// customer and 4 for a family, 48 and 32 bytes after the offset.
constexpr std::array<UINT, 8> kFamilyModelCombos = {kQuoteExcl,    kQuoteIncl,   kOrderExcl,
                                                    kOrderIncl,    kInvoiceExcl, kInvoiceIncl,
                                                    kDeliveryExcl, kDeliveryIncl};

// The static is created at the first call, so the function can be installed at any moment of the
// program's start.
PrintModelsPage::FamilyOf& InstalledFamilyOf() {
    static PrintModelsPage::FamilyOf familyOf;
    return familyOf;
}

const ModelChoice& ChoiceOf(UINT combo) {
    for (const ModelChoice& choice : kModelChoices)
        if (choice.combo == combo)
            return choice;
    // Not reached by the two pages, whose combos are all in the table; an unknown identifier would
    // get the first entry.
    return kModelChoices[0];
}

} // namespace

void PrintModelsPage::SetFamilyOf(FamilyOf familyOf) {
    InstalledFamilyOf() = std::move(familyOf);
}

// m_combos keeps a reference, so the array passed in must outlive the page, as the two constant
// arrays above do.
PrintModelsPage::PrintModelsPage(CFichiersView& card, UINT templateId, uint32_t offset,
                                 const Combos& combos)
    : RecordPage(card, templateId), m_offset(offset), m_combos(combos) {}

unsigned char* PrintModelsPage::ModelField(unsigned char* record, size_t choice) const {
    return record + m_offset + sizeof(uint64_t) * choice;
}

uint64_t PrintModelsPage::StoredModel(unsigned char* record, size_t choice) const {
    uint64_t id = 0;
    // Copied byte by byte because the identifiers are unaligned; reading through a uint64_t
    // pointer would be undefined behaviour.
    std::memcpy(&id, ModelField(record, choice), sizeof id);
    return id;
}

BOOL PrintModelsPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    for (UINT id : m_combos) {
        auto combo = std::make_unique<CModelesCombo>();
        tx::windows::CreateInPlaceOf(*combo, *this, id);
        // A combo that could not be created is skipped. This shifts nothing, since Reload and
        // OnCommand find the combos by identifier and not by their place in m_controls.
        if (!combo->IsWindow())
            continue;
        if (const FamilyOf& familyOf = InstalledFamilyOf())
            combo->Fill(familyOf(ChoiceOf(id).kind, ChoiceOf(id).taxIncluded), true);
        m_controls.push_back(std::move(combo));
    }
    // Comes after the filling, because a stored model can only be selected among items already
    // there.
    Reload();
    return TRUE;
}

BOOL PrintModelsPage::OnSetActive() {
    Reload();
    return RecordPage::OnSetActive();
}

void PrintModelsPage::Reload() {
    unsigned char* record = m_view.GetRecordBuffer();
    if (!record || !IsWindow())
        return;
    Redisplay();
    for (size_t i = 0; i < m_combos.size(); ++i)
        if (auto* combo = dynamic_cast<CModelesCombo*>(GetDlgItem(int(m_combos[i]))))
            combo->SelectByMUID(StoredModel(record, i));
}

BOOL PrintModelsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    unsigned char* record = m_view.GetRecordBuffer();
    // Other notifications, and any that come while there is no record, go to the base class.
    if (HIWORD(wParam) == CBN_SELCHANGE && record)
        for (size_t i = 0; i < m_combos.size(); ++i) {
            auto* combo = dynamic_cast<CModelesCombo*>(GetDlgItem(int(m_combos[i])));
            if (m_combos[i] != LOWORD(wParam) || !combo)
                continue;
            // Choosing the model already stored leaves the card as it is.
            const uint64_t chosen = combo->GetSelectedMUID();
            if (chosen != StoredModel(record, i)) {
                std::memcpy(ModelField(record, i), &chosen, sizeof chosen);
                // Sent after the record has been written, so that whoever handles the message
                // finds the new model there.
                m_view.SendMessage(tx::windows::kMsgFieldModified, m_combos[i], 0);
            }
            return TRUE;
        }
    return RecordPage::OnCommand(wParam, lParam);
}

CCliModeles::CCliModeles(CFichiersView& card)
    : PrintModelsPage(card, 4762, tx::rec::Client::kModelesPiecesOffset, kCustomerModelCombos) {}

CFamCliModeles::CFamCliModeles(CFichiersView& card)
    : PrintModelsPage(card, 4760, tx::rec::FamCli::kModelesPiecesOffset, kFamilyModelCombos) {}

void CFamCliModeles::DoDataExchange(CDataExchange* pDX) {
    PrintModelsPage::DoDataExchange(pDX);
    // OnInitDialog uses m_copiesSpin as a window, so it has to be tied to its control before the
    // edit becomes its buddy.
    DDX_Control(pDX, kFamilyCopiesSpin, m_copiesSpin);
}

BOOL CFamCliModeles::OnInitDialog() {
    PrintModelsPage::OnInitDialog();
    if (PageEdit* copies = BindRecordEdit(kFamilyCopies, kFamilyCopiesVariable)) {
        tx::ui::SetSpinBuddy(m_copiesSpin.GetWidget(), copies->GetWidget());
        // The arrows stay between 0 and 99; the range is set only when the copies edit could be
        // bound.
        m_copiesSpin.SetRange(0, kMostCopies);
    }
    // The base class displayed the record before the copies edit existed, so a second pass is
    // needed to show its value.
    Redisplay();
    return TRUE;
}

} // namespace tx::parties

// The customer-family and supplier-family cards: code and label above a tree of pages with the
// settings the family's members take (type, account root and its formation, and for customers
// price list, discounts, customer relations, auto-liquidation and print models, and the goods
// declaration defaults) and the statistics of the members' sales or purchases. Saving requires a
// code and an account root the program accepts; after a save that changed settings the members
// copy, the card offers to apply them to the family's members.
#pragma once

#include "cards/parties/ClientPage.h"
#include "cards/parties/FamilyDeclarationPage.h"
#include "cards/parties/ReferenceCard.h"
#include "cards/parties/StatsPageMaker.h"

#include <memory>
#include <vector>

class EPropertySheet;

namespace tx::parties {

// A page of a family card: edits bound to the family record, and groups of radio buttons each
// choosing the value of a byte of the record.
class FamilyPage : public RecordPage {
public:
    struct RadioGroup {
        uint32_t offset;
        std::vector<std::pair<UINT, uint8_t>> buttons;
    };
    FamilyPage(CFichiersView& card, UINT templateId, std::vector<RadioGroup> groups);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // After a radio button set its byte.
    virtual void OnRadioChosen() {}
    std::vector<RadioGroup> m_groups;
};

class FamilyCard : public ReferenceCard {
    DECLARE_DYNAMIC(FamilyCard)
public:
    ~FamilyCard() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;
    // The page of the family's settings.
    CPropertyPage* GetPage() const { return m_page.get(); }
    // The family's statistics page; nullptr when the program gives none.
    CPropertyPage* GetStatsPage() const { return m_stats.get(); }
    // The print models of the family's customers, when the company keeps a model per document.
    CPropertyPage* GetModelsPage() const { return m_models.get(); }
    FamilyDeclarationPage* GetDeclarationPage() const { return m_declaration.get(); }
    EPropertySheet* GetSheet() const { return m_sheet.get(); }

protected:
    // `accountRoot` is the offset of the account root (16 bytes) in the family record; `stats`
    // the members whose statistics the family shows; `declaration` where the record keeps the
    // members' goods declaration defaults.
    FamilyCard(UINT templateId, int right, uint32_t codeVariable, uint32_t labelVariable,
               uint32_t accountRoot, PartyStats stats,
               const FamilyDeclarationPage::Layout& declaration);
    virtual std::unique_ptr<FamilyPage> MakePage() = 0;
    // The page after the settings', when the family has one.
    virtual std::unique_ptr<RecordPage> MakeModelsPage() { return nullptr; }
    // The settings changed since `before` offered to the family's members.
    virtual void OfferPropagation(const std::vector<unsigned char>& before) = 0;

    uint32_t m_codeVariable;
    uint32_t m_labelVariable;
    uint32_t m_accountRoot;
    PartyStats m_statsKind;
    const FamilyDeclarationPage::Layout& m_declarationLayout;
    std::unique_ptr<FamilyPage> m_page;
    std::unique_ptr<RecordPage> m_models;
    std::unique_ptr<RecordPage> m_stats;
    std::unique_ptr<FamilyDeclarationPage> m_declaration;
    // The record as last shown or saved, to tell which settings a save changed.
    std::vector<unsigned char> m_shown;
    // Last, so that it goes first: the page outlives its window.
    std::unique_ptr<EPropertySheet> m_sheet;
};

} // namespace tx::parties

class CFamCliView : public tx::parties::FamilyCard {
    DECLARE_DYNCREATE(CFamCliView)
public:
    CFamCliView();

protected:
    std::unique_ptr<tx::parties::FamilyPage> MakePage() override;
    std::unique_ptr<tx::parties::RecordPage> MakeModelsPage() override;
    void OfferPropagation(const std::vector<unsigned char>& before) override;
};

class CFamilleFournView : public tx::parties::FamilyCard {
    DECLARE_DYNCREATE(CFamilleFournView)
public:
    CFamilleFournView();

protected:
    std::unique_ptr<tx::parties::FamilyPage> MakePage() override;
    void OfferPropagation(const std::vector<unsigned char>& before) override;
};

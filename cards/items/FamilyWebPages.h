// The web pages of the item-family card: "Web" (the family on sale on the web), and, while it is,
// "Web::Principal" (the family's web description, web header and picture), "Web::Stock /
// Disponibilité" (the stock and availability display its items take) and "Web::Référencement"
// (the META tags of its page). The texts and picture are written by the card's save.
#pragma once

#include "cards/items/FamilyPages.h"
#include "cards/items/WebText.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "windows/frames/CardPicture.h"

#include <string_view>

namespace tx::cards::items {

class CFamWeb : public FamilyPage {
public:
    enum : UINT { kTemplate = 28033, kOnSale = 26023 };
    explicit CFamWeb(CFamilleView& card) : FamilyPage(card, kTemplate) {}

    BOOL OnInitDialog() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
};

class CFamWebPrincipal : public FamilyPage {
public:
    enum : UINT { kTemplate = 28026, kDescription = 28131, kHeader = 26368, kImage = 28130 };
    enum : uint8_t { kDescriptionKind = 4, kHeaderKind = 3 };
    enum : int { kImageKind = 11 };

    explicit CFamWebPrincipal(CFamilleView& card);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The record shown changed: texts and picture are read again.
    void Forget();
    // Writes the texts and the picture of family `code` when they were shown.
    void Store(std::string_view code);
    tx::windows::CardPicture& Image() { return m_image; }
    void OnChooseImage();
    void OnDeleteImage();
    void OnImageInfo();

protected:
    void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    std::string_view Code() const;

    WebText m_description{kDescriptionKind}, m_header{kHeaderKind};
    tx::windows::CardPicture m_image{kImageKind};
};

class CFamWebStockDispo : public FamilyPage {
public:
    enum : UINT { kTemplate = 28027, kEditLabels = 28132 };
    explicit CFamWebStockDispo(CFamilleView& card) : FamilyPage(card, kTemplate) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void OnEditLabels();

protected:
    void OnReason(UINT id);
    void OnDelayStep(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    bool TakeDelay();

    CSpinButtonCtrl m_spin;
};

class CFamWebReferencement : public FamilyPage {
public:
    enum : UINT { kTemplate = 28028 };
    explicit CFamWebReferencement(CFamilleView& card) : FamilyPage(card, kTemplate) {}

    BOOL OnInitDialog() override;
};

} // namespace tx::cards::items

// The web pages of the item card: "Web" (on sale on the web, and when the item was last sent to
// the shop), and, while the item is on sale, "Web::Principal" (categories, web description and
// picture), "Web::Stock / Disponibilité" (what the shop shows of the stock and availability)
// and "Web::Référencement" (the page's META tags, the brand and the delivery costs). All of
// them edit the card's working record; the description and picture are written by the save.
#pragma once

#include "cards/items/ItemTextPage.h"
#include "cards/items/WebReasons.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "tables/reference/JlEnvoiOxatis.h"
#include "windows/bound/EStatic.h"
#include "windows/controls/GenericControls.h"
#include "windows/frames/CardPicture.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tx::cards::items {

// The date the item was last sent to the shop, with its caption: hidden when the item was never
// sent (or the journal's date is not a date).
class WebLastSend {
public:
    enum : UINT { kDate = 26221, kCaption = 26278 };
    void Create(CWnd& page);
    void Show(CWnd& page, std::string_view itemCode);

private:
    CJlEnvoiOxatis m_journal;
    EStatic m_date;
};

class CArtWebPresentation : public ItemPage {
public:
    enum : UINT { kTemplate = 28032, kOnSale = 26023 };
    explicit CArtWebPresentation(CArticleView& card) : ItemPage(card, kTemplate) {}

    BOOL OnSetActive() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;

protected:
    void BindControls() override;

private:
    std::vector<std::unique_ptr<EControl>> m_fields;
    WebLastSend m_lastSend;
};

class CArtWebPrincipal : public ItemTextPage {
public:
    enum : UINT { kTemplate = 28023, kText = 26218, kImage = 25140 };
    enum : UINT { kCategory1 = 26223, kCategory2 = 26216, kCategory3 = 26217 };
    enum : int { kDescriptionKind = 2, kImageKind = 10, kMaxText = 4000 };

    explicit CArtWebPrincipal(CArticleView& card);
    ~CArtWebPrincipal() override;

    BOOL OnSetActive() override;
    // The editor tells only of the user's typing; the categories as any bound field.
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void Forget() override {
        ItemTextPage::Forget();
        m_image.Forget();
    }
    tx::windows::CardPicture& Image() { return m_image; }
    void OnChooseImage();
    void OnDeleteImage();
    void OnImageInfo();
    // Writes the web description and the web picture of item `code` when they were shown.
    void StoreAll(std::string_view code);

protected:
    void BindControls() override;
    bool OnFieldChanged(UINT id) override;
    Chaine ReadText(std::string_view code) override;
    void WriteText(std::string_view code, const Chaine& rtf, bool empty) override;
    void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void ShowFamilyLabel();

    std::vector<std::unique_ptr<EControl>> m_fields;
    WebLastSend m_lastSend;
    tx::windows::CardPicture m_image{kImageKind};
};

class CArtWebStockDispo : public ItemPage {
public:
    enum : UINT { kTemplate = 28024, kDelay = kWebDelayEdit, kDelaySpin = kWebDelaySpin };
    enum : UINT { kAlertLink = 28127, kEditLabels = 28132 };
    // The suppliers page's alert-stock edit, or its replenishment grid of several warehouses.
    enum : UINT { kAlertEdit = 27132, kReplenishmentGrid = 25142 };

    explicit CArtWebStockDispo(CArticleView& card) : ItemPage(card, kTemplate) {}
    ~CArtWebStockDispo() override;

    void Reload() override;
    // The texts of the causes of unavailability, edited and kept in the shop settings.
    void OnEditLabels();

protected:
    void BindControls() override;
    bool OnFieldChanged(UINT id) override;
    void OnReason(UINT id);
    void OnAlertLink();
    void OnDelayStep(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // The delay typed in the edit goes into the record; false when it did not change.
    bool TakeDelay();
    void ShowAlertQuantity();

    std::vector<std::unique_ptr<EControl>> m_fields;
    CSpinButtonCtrl m_spin;
    GURLButton m_alertLink, m_editLabels;
};

class CArtWebReferencement : public ItemPage {
public:
    enum : UINT { kTemplate = 28025, kBrand = 26226, kSubFamilyBrand = 27578 };
    explicit CArtWebReferencement(CArticleView& card) : ItemPage(card, kTemplate) {}
    ~CArtWebReferencement() override;

    void Reload() override;

protected:
    void BindControls() override;
    bool OnFieldChanged(UINT id) override;

private:
    std::vector<std::unique_ptr<EControl>> m_fields;
};

} // namespace tx::cards::items

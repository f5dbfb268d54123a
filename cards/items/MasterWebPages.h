// The web pages of the master-item card: "Web" (the master on sale on the web; ticking or
// clearing it gives the same flag to every variant), and, while the master is on sale,
// "Web::Principal" (the web description and picture the variants share) and "Web::Infos" (the
// variants' web values in the grid of the selected node). The variants changed are written by
// the card's save; the description and picture too, and carried over to the variants when the
// user wants it.
#pragma once

#include "cards/items/ArtMasterGridPage.h"
#include "cards/items/WebText.h"
#include "windows/frames/CardPicture.h"

#include <string_view>

class CArtMasterWeb : public tx::parties::RecordPage {
public:
    enum : UINT { kTemplate = 28034, kOnSale = 26023 };
    enum : UINT { kProgressIcon = 4667 };
    // The master's own flag of being on sale on the web.
    enum : uint32_t { kOnSaleVariable = 25222 };

    explicit CArtMasterWeb(CArtMasterView& card);

    BOOL OnInitDialog() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;

private:
    // The master's flag goes to every variant of the tree, held until the save.
    void ApplyToVariants();

    CArtMasterView& m_card;
};

class CArtMasterWebPrincipal : public tx::parties::RecordPage {
public:
    enum : UINT { kTemplate = 28036, kDescription = 28131, kImage = 25140 };
    enum : uint8_t { kDescriptionKind = 5, kItemDescriptionKind = 2 };
    enum : int { kImageKind = 12, kItemImageKind = 10 };

    explicit CArtMasterWebPrincipal(CArtMasterView& card);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Forget();
    // Writes the description and picture of master `code` when they were shown.
    void Store(std::string_view code);
    tx::windows::CardPicture& Image() { return m_image; }
    tx::cards::items::WebText& Description() { return m_description; }
    void OnChooseImage();
    void OnDeleteImage();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The variants take what changed at the next save, when the master has some.
    void MarkForVariants(bool& flag);

    CArtMasterView& m_card;
    tx::cards::items::WebText m_description{kDescriptionKind};
    tx::windows::CardPicture m_image{kImageKind};
};

class CArtMasterWebInfos : public CArtMasterGestionGrille {
public:
    enum : UINT { kTemplate = 28035 };
    enum : uint32_t { kReason = 24543 };

    explicit CArtMasterWebInfos(CArtMasterView& card);

protected:
    // The cause of unavailability is picked from the texts the shop shows.
    bool GetColumnChoices(uint32_t column, ChoiceList& choices) override;
};

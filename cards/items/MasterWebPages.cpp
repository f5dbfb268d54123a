/*
 * These pages edit the web values of a master item through the card they hold by reference, and
 * reach its variants through the card's tree. The on-sale tick is relayed to the card, then copied
 * at once into the tree's combinations. The description and picture are read again for the
 * master's code at activation; a change raises a flag on the card and sends it the field-modified
 * message, and Store hands both over under a given code. The grid page adds its columns and one
 * choice list to its base class.
 */
#include "cards/items/MasterWebPages.h"

#include "cards/items/CArtMasterView.h"
#include "cards/items/WebReasons.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "windows/CardView.h"
#include "windows/controls/ProgressDialogs.h"

#include <string>

using tx::windows::CardPicture;

namespace {

// The variants' web values: on sale, the stock and availability display, the delay, the cause
// of unavailability and the referencing texts.
constexpr uint32_t kMasterWebColumns[] = {13760, 15088, 22878, 22879, 22880, 22881,
                                          25225, 15087, 24543, 24544, 24545, 24546};

} // namespace

// ---- "Web" ----

CArtMasterWeb::CArtMasterWeb(CArtMasterView& card) : RecordPage(card, kTemplate), m_card(card) {}

BOOL CArtMasterWeb::OnInitDialog() {
    RecordPage::OnInitDialog();
    BindRecordCheck(kOnSale, kOnSaleVariable);
    Reload();
    return TRUE;
}

LRESULT CArtMasterWeb::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    // The base relay runs first, because ApplyToVariants takes the flag from the master's record
    // and not from the check box.
    const LRESULT result = RecordPage::RelayToCardView(wParam, lParam);
    if (UINT(wParam) == kOnSale) {
        ApplyToVariants();
        m_card.UpdateWebPages();
    }
    return result;
}

void CArtMasterWeb::ApplyToVariants() {
    GammeCombinations* combinations = m_card.Tree().GetCombinations();
    if (combinations == nullptr || combinations->IsEmpty())
        return;
    const uint8_t flag = m_card.Master().bWebMaster();
    CProgressClientIcon progress(kProgressIcon);
    progress.Create(&m_card);
    progress.SetCaption(tx::core::ResourceText(tx::res::ids::kProcessing).c_str());
    for (size_t index : combinations->Under({}, {})) {
        // The setter below changes this local vector, so the combination keeps its old flag until
        // Modify hands the bytes back. A record shorter than an item buffer is passed over, as its
        // fields could not be reached.
        std::vector<unsigned char> record = combinations->Record(index);
        if (record.size() < tx::rec::Article::kBufferLength)
            continue;
        tx::rec::Article variant(record.data());
        progress.SetTexts(std::string(variant.Code()).c_str(),
                          std::string(variant.Designation()).c_str());
        variant.SetbWeb(flag);
        combinations->Modify(index, record);
    }
    progress.DestroyWindow();
}

// ---- "Web::Principal" ----

BEGIN_MESSAGE_MAP(CArtMasterWebPrincipal, tx::parties::RecordPage)
ON_COMMAND(CardPicture::kChoose, OnChooseImage)
ON_BN_CLICKED(CardPicture::kInsert, OnChooseImage)
ON_COMMAND(CardPicture::kDelete, OnDeleteImage)
END_MESSAGE_MAP()

CArtMasterWebPrincipal::CArtMasterWebPrincipal(CArtMasterView& card)
    : RecordPage(card, kTemplate), m_card(card) {}

BOOL CArtMasterWebPrincipal::OnInitDialog() {
    RecordPage::OnInitDialog();
    m_description.Create(*this, kDescription, [this] {
        // The flag is raised before the message goes out, so whatever answers the message already
        // finds it set.
        MarkForVariants(m_card.Flags().webDescription);
        m_card.SendMessage(tx::windows::kMsgFieldModified, kDescription, 0);
    });
    m_image.Create(*this, kImage);
    return TRUE;
}

BOOL CArtMasterWebPrincipal::OnSetActive() {
    const std::string_view code = m_card.Master().CodeMaster();
    m_description.Read(code, m_card.IsNewMaster());
    m_image.Read(code, m_card.IsNewMaster());
    m_image.Show(*this);
    return RecordPage::OnSetActive();
}

void CArtMasterWebPrincipal::Forget() {
    m_description.Forget();
    m_image.Forget();
}

void CArtMasterWebPrincipal::Store(std::string_view code) {
    // The controls are created in OnInitDialog, so a page that never had its window holds nothing
    // to write.
    if (!IsWindow())
        return;
    m_description.Store(code);
    m_image.Store(code);
}

void CArtMasterWebPrincipal::MarkForVariants(bool& flag) {
    // The flag is raised here and not lowered, so a later call cannot cancel an earlier change. A
    // new master or an empty tree leaves it as it was.
    if (!m_card.IsNewMaster() && !m_card.Tree().IsEmpty())
        flag = true;
}

void CArtMasterWebPrincipal::OnChooseImage() {
    // When no picture is chosen, the flag and the message are both skipped and the card is not
    // told of a change.
    if (!m_image.Choose(&m_card, m_card.Master().CodeMaster()))
        return;
    m_image.Show(*this);
    MarkForVariants(m_card.Flags().webImage);
    m_card.SendMessage(tx::windows::kMsgFieldModified, kImage, 0);
}

void CArtMasterWebPrincipal::OnDeleteImage() {
    m_image.Clear();
    m_image.Show(*this);
    MarkForVariants(m_card.Flags().webImage);
    m_card.SendMessage(tx::windows::kMsgFieldModified, kImage, 0);
}

// ---- "Web::Infos" ----

CArtMasterWebInfos::CArtMasterWebInfos(CArtMasterView& card)
    : CArtMasterGestionGrille(card, kTemplate, 1) {
    for (uint32_t column : kMasterWebColumns)
        DeclareColumn(column, 0);
}

bool CArtMasterWebInfos::GetColumnChoices(uint32_t column, ChoiceList& choices) {
    if (column != kReason)
        return false;
    const tx::cards::items::WebReasonLabels labels = tx::cards::items::LoadWebReasonLabels();
    // A choice pairs the text with its number, counted from 0 to kWebReasonCount - 1; the number
    // is the value and the text is what the user reads.
    for (int reason = 0; reason < int(tx::cards::items::kWebReasonCount); ++reason)
        choices.AddItem(tx::cards::items::WebReasonText(reason, labels), reason);
    return true;
}

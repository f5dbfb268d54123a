/*
 * Turns combinations of range values into item records and finds those records again from their
 * master. Insert computes the code and designation, fills the item buffer, writes the record, then
 * its initial stock, supplier link and attachments, stopping at the first of the record, stock or
 * link that fails. MasterAttachments keeps the master's texts and pictures in memory between Read
 * and Give, so Read must come before the insertions that use them. ForEachVariant is the one walk
 * over stored variants, and its visitor works on the table the walk is moving.
 */
#include "cards/items/ArtMasterVariants.h"

#include "cards/items/CArtMasterDesc.h"
#include "cards/items/CArtMasterInfos.h"
#include "cards/items/CArtMasterView.h"
#include "cards/items/ItemFields.h"
#include "cards/items/MasterWebPages.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "documents/CLigne.h"
#include "platform/engine/Status.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCalculPrix.h"
#include "tables/items/CDescArt.h"
#include "tables/items/CGamme.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "windows/controls/ProgressDlg.h"

namespace tx::cards::items {

namespace {

// Value codes are looked up by their first nine characters.
constexpr int kVariantValueLookup = 9;
constexpr const char* kVariantLabelSeparator = " - ";

// A string_view need not end with a zero, so the text goes through a std::string to give Chaine a
// terminated one.
Chaine VariantFieldText(std::string_view field) {
    return Chaine(std::string(field).c_str());
}

} // namespace

bool WriteVariantInitialStock(CArtMasterView& card, CArticle& items,
                              const GammeCombinations::Codes& codes) {
    // An item kept out of stock is a success with nothing written, since the caller takes false as
    // a failed save.
    if (items.IsNonStocke(false))
        return true;
    // With several warehouses the quantities come from the card's own store, so the item's
    // QteStockInitial is not consulted.
    if (AppTables::Get().PlusieursDepots())
        return card.WarehouseValues().WriteInitialStock(&card, items.GetBuffer(), codes);
    // A zero quantity makes no stock entry and still counts as success.
    if (items.Rec().QteStockInitial() == 0)
        return true;
    CLigne lines;
    lines.InitBuffer();
    return lines.NumeroteEntreeStock(
        sEntreeStock{&card, items.GetBuffer(), InitialQuantityDate(), "", false, nullptr});
}

// With master "Shirt", order "2;1" and labels "Red", "Large" and none, the text grows to "Shirt
// (Large - Red - ", is cut to "Shirt (Large - Red" and closed as "Shirt (Large - Red)".
Chaine VariantDesignation(std::string_view master, std::string_view levelOrder,
                          const std::array<Chaine, 3>& labels) {
    std::string text = std::string(master) + " (";
    size_t start = 0;
    // The test is <= because the last number has no ';' after it: `end` is then the text's size,
    // and `start` becomes size + 1, which ends the loop.
    while (start <= levelOrder.size()) {
        const size_t end = std::min(levelOrder.find(';', start), levelOrder.size());
        const std::string number(levelOrder.substr(start, end - start));
        // An entry that is not exactly one character counts as range 0 and is skipped; the test
        // below also keeps the index inside the three labels.
        const int range = number.size() == 1 ? number[0] - '0' : 0;
        if (range >= 1 && range <= 3 && !labels[size_t(range - 1)].IsEmpty())
            text += std::string(labels[size_t(range - 1)].c_str()) + kVariantLabelSeparator;
        start = end + 1;
    }
    // A label is followed by a separator when added, so the last separator is the one left over
    // after the final label, even if a label holds " - " itself.
    if (const size_t last = text.rfind(kVariantLabelSeparator); last != std::string::npos)
        text.resize(last);
    text += ")";
    // A text of exactly 80 characters is kept; at 81 the whole list of labels is dropped rather
    // than cut in the middle.
    if (text.size() > size_t(kVariantDesignationMax))
        text = std::string(master);
    return Chaine(text.c_str());
}

// A range without a code keeps an empty label, which VariantDesignation passes over. The loop is
// bounded by both sizes, so a shorter or longer list of codes is accepted.
std::array<Chaine, 3> VariantLabels(const GammeCombinations::Codes& codes) {
    std::array<Chaine, 3> labels;
    for (size_t n = 0; n < codes.size() && n < labels.size(); ++n)
        if (!codes[n].IsEmpty())
            labels[n] = GammeValueLabel(int(n + 1), codes[n].Left(kVariantValueLookup));
    return labels;
}

// The master's variants are read in key order and filtered in memory on the path. A master without
// variants gives true, the same answer as a walk in which no visit refused.
bool ForEachVariant(CArticle& items, std::string_view master, const std::vector<int>& ranges,
                    const GammeCombinations::Codes& path, const std::function<bool()>& visit) {
    // Items of no master are no one's variants.
    if (master.empty())
        return true;
    const std::string key = KeyText(master, tx::rec::Article::kCodeArtMasterWidth);
    const auto matches = [&] {
        const tx::rec::Article item = items.Rec();
        if (item.CodeArtMaster() != master)
            return false;
        // Only the levels present in both lists are compared. With ranges {2, 1} and path {"L"},
        // the second range must be "L" and the first may be anything; an empty path takes in all
        // the master's variants.
        for (size_t k = 0; k < ranges.size() && k < path.size(); ++k) {
            const std::string_view value = ranges[k] == 1   ? item.Gamme1()
                                           : ranges[k] == 2 ? item.Gamme2()
                                                            : item.Gamme3();
            if (value != std::string_view(path[k].c_str()))
                return false;
        }
        return true;
    };
    // The search lands on the first entry not below the key, which may belong to another master,
    // so the code is tested before the first visit too. The walk ends where the master's code
    // changes.
    for (int32_t pos = items.GetGreaterEqual(8, key.data(), int(key.size()));
         pos >= 0 && items.Rec().CodeArtMaster() == master; pos = items.GetNext())
        if (matches() && !visit())
            return false;
    return true;
}

void WriteItemMemo(std::string_view code, const std::string& rtf) {
    CMemos memos;
    memos.InitBuffer();
    memos.SetBlob(0, rtf);
    memos.WriteMemo(kItemMemoKind, Chaine(std::string(code).c_str()), rtf.empty());
}

namespace {

// The blob's size is passed on, so the text may contain zero bytes; a blob without data becomes an
// empty string.
std::string StoredText(const EDataTable& table) {
    const EBlobValue& text = table.GetBlob(0);
    return text.GetData() ? std::string(text.GetData(), text.GetSize()) : std::string();
}

void WriteDescription(uint8_t kind, std::string_view code, const std::string& rtf) {
    CDescArt descriptions;
    descriptions.InitBuffer();
    descriptions.SetBlob(0, rtf);
    descriptions.SaveDesc(kind, code, rtf.empty());
}

} // namespace

MasterAttachments::MasterAttachments()
    : image(std::make_unique<CImages>()), webImage(std::make_unique<CImages>()) {}
MasterAttachments::~MasterAttachments() = default;

// Each part is replaced, found or not: a missing text becomes empty and a missing picture gets a
// cleared buffer. The same object can thus be read again for another master without keeping
// anything of the previous one.
void MasterAttachments::Read(std::string_view master) {
    CMemos memos;
    memo = memos.GetEqualMemo(kMasterMemoKind, Chaine(std::string(master).c_str())) >= 0
               ? StoredText(memos)
               : std::string();
    CDescArt descriptions;
    description = descriptions.GetEqualDesc(CArtMasterDesc::kMasterKind, master) >= 0
                      ? StoredText(descriptions)
                      : std::string();
    webDescription =
        descriptions.GetEqualDesc(CArtMasterWebPrincipal::kDescriptionKind, master) >= 0
            ? StoredText(descriptions)
            : std::string();
    if (image->GetEqualImage(CArtMasterInfos::kImageKind, master) < 0)
        image->InitBuffer();
    if (webImage->GetEqualImage(CArtMasterWebPrincipal::kImageKind, master) < 0)
        webImage->InitBuffer();
}

// With an empty memo chosen, a fresh variant is left alone, while an existing one still goes
// through WriteItemMemo so that its old memo is removed. The other four parts follow the same
// test.
void MasterAttachments::Give(std::string_view code, const Choice& chosen, bool fresh) {
    if (chosen.memo && !(fresh && memo.empty()))
        WriteItemMemo(code, memo);
    if (chosen.description && !(fresh && description.empty()))
        WriteDescription(CArtMasterDesc::kItemKind, code, description);
    if (chosen.webDescription && !(fresh && webDescription.empty()))
        WriteDescription(CArtMasterWebPrincipal::kItemDescriptionKind, code, webDescription);
    if (chosen.image && !(fresh && !image->HasImage()))
        image->ReplaceImage(CArtMasterInfos::kItemImageKind, code);
    if (chosen.webImage && !(fresh && !webImage->HasImage()))
        webImage->ReplaceImage(CArtMasterWebPrincipal::kItemImageKind, code);
}

// The order matters: the family's settings go in first, then the prices are computed from the
// resulting record, and each price is rounded only after it is computed.
void ApplyFamily(CArticle& items, const unsigned char* family, CArtFourn* links) {
    bool groups[27];
    std::fill(std::begin(groups), std::end(groups), true);
    // A variant's location is its master's, which the family's may have become.
    const std::string location(items.Rec().TexteFam3());
    items.AppliqueFamille(family, links, nullptr, groups);
    items.Rec().SetTexteFam3(location.c_str());
    for (int n = 0; n < 5; ++n) {
        items.CalcPrixVente(n, false, false, 0);
        items.CalculPrix()->ArrondirPrix(n, false);
    }
    // The record class takes a writable pointer, hence the cast; the family is only read here.
    items.Rec().SetCodeFam(tx::rec::Famille(const_cast<unsigned char*>(family)).CodeFam());
}

// If the normalised master code is "AB", the codes are "5", none and "12", and the first and third
// ranges are 3 and 2 long, the result is "AB" + "500" + "12" = "AB50012". The zeros go on the
// right of the value.
Chaine EDataTreeArtGeneCursorEData::ComputeCodeAndLabel(const GammeCombinations::Codes& codes) {
    // The variants' codes as the save will write them, the master's code normalised.
    std::string code = CArtMaster::CodeNormalise(m_card.Master().CodeMaster());
    // A level without a value adds nothing, not even zeros.
    for (size_t n = 0; n < codes.size() && n < 3; ++n) {
        if (codes[n].IsEmpty())
            continue;
        std::string value(codes[n].c_str());
        const size_t width = size_t(LongueurCodeGamme(int(n + 1)));
        if (value.size() < width)
            value.append(width - value.size(), '0');
        code += value;
    }
    // The cut takes characters from the end, so the values of the last ranges are the first to be
    // lost.
    code.resize(std::min(code.size(), size_t(tx::rec::Article::kCodeWidth - 1)));
    const tx::rec::ArtMaster master = m_card.Master();
    // The designation is left in m_designation, where Insert and CurrentDesignation read it; it
    // describes the latest combination computed.
    m_designation = VariantDesignation(master.LibelleMaster(), master.ListeNumerosMaster(),
                                       VariantLabels(codes));
    return Chaine(code.c_str());
}

// Gives 0 on success, -1 when refused for want of a master code or by the supplier link, and
// otherwise an error status. The table passed must be a CArticle, as the cast is not checked.
int EDataTreeArtGeneCursorEData::Insert(EDataTable& table, const GammeCombinations::Codes& codes) {
    const tx::rec::ArtMaster master = m_card.Master();
    if (master.CodeMaster().empty())
        return -1;
    auto& items = static_cast<CArticle&>(table);
    // This call must precede SetDesignation below, since it also fills m_designation.
    const Chaine code = ComputeCodeAndLabel(codes);
    tx::rec::Article item = items.Rec();
    item.SetCode(code.c_str());
    item.SetCodeArtMaster(master.CodeMaster());
    item.SetCodeFam(master.CodeFamilleMaster());
    item.SetDesignation(m_designation.c_str());
    item.SetCodeCollection(master.CodeCollectionMaster());
    item.SetTexteFam3(master.CodeLocalisationMaster());
    if (items.Insert() < 0 || !WriteVariantInitialStock(m_card, items, codes)) {
        // The stock entry can fail without an error on the item table, so a general input/output
        // error stands in; returning 0 would report success.
        const int status = items.IsError() != 0 ? items.IsError() : tx::engine::kIoError;
        TaskMessageBox(&m_card,
                       tx::core::ResourceText(m_card.IsNewMaster()
                                                  ? tx::res::ids::kCardInsertFailed
                                                  : tx::res::ids::kCardUpdateFailed),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
        return status;
    }
    // The main supplier typed for the new variant (its own message when refused).
    if (!m_card.SupplierLinks().WriteOne(&m_card, items, codes, true))
        return -1;
    m_attachments.Give(code.c_str(), MasterAttachments::kAll, true);
    ShowProgress(code, m_designation);
    return 0;
}

// The record is positioned before it is deleted, and its code and designation are read from the
// buffer afterwards for the progress window.
int EDataTreeArtGeneCursorEData::Delete(EDataTable& table, int32_t position,
                                        const GammeCombinations::Codes&) {
    auto& items = static_cast<CArticle&>(table);
    if (items.RePos(position) < 0 || !items.DeleteOne(position))
        return items.IsError() != 0 ? items.IsError() : tx::engine::kIoError;
    ShowProgress(VariantFieldText(items.Rec().Code()), VariantFieldText(items.Rec().Designation()));
    return 0;
}

// Nothing is shown when the card has no progress window; otherwise one step is taken per item
// inserted or deleted.
void EDataTreeArtGeneCursorEData::ShowProgress(const Chaine& code, const Chaine& designation) {
    if (IProgressDlg* progress = m_card.SaveProgress()) {
        progress->SetTexts(code.c_str(), designation.c_str());
        progress->StepIt();
    }
}

} // namespace tx::cards::items

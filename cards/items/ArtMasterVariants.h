// The variant items of a master item: one item per combination of range values, whose code is
// the master's code followed by the value codes, each padded with '0' to its range's code
// length, and whose designation is the master's followed by the values' labels in the order of
// the master's levels. The writer turns the combinations of the master card's tree into items
// when the card saves: a new combination becomes an item, a deleted one loses its item.
#pragma once

#include "core/Chaine.h"
#include "windows/controls/GammeCombinations.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CArtFourn;
class CArticle;
class CArtMasterView;
class CImages;
class CWnd;

namespace tx::cards::items {

// Memo kinds of a master item and of an item.
inline constexpr int32_t kMasterMemoKind = 7, kItemMemoKind = 4;

// The memo of the item `code` becomes `rtf`; an empty text removes it.
void WriteItemMemo(std::string_view code, const std::string& rtf);

// What a master gives its variants: its memo, long and web descriptions, picture and web
// picture, as stored with the master.
struct MasterAttachments {
    struct Choice {
        bool memo = false, description = false, webDescription = false, image = false,
             webImage = false;
    };
    static constexpr Choice kAll{true, true, true, true, true};

    MasterAttachments();
    ~MasterAttachments();
    void Read(std::string_view master);
    // Those chosen become the variant `code`'s own, an empty one removing the variant's; a new
    // variant (`fresh`) has nothing to remove.
    void Give(std::string_view code, const Choice& chosen, bool fresh);

    std::string memo, description, webDescription;
    std::unique_ptr<CImages> image, webImage;
};

// The longest designation a variant takes from its values; a longer one is the master's.
inline constexpr int kVariantDesignationMax = 80;

// Master designation + " (" + the labels of the ranges in `levelOrder` ("2;1;3") separated by
// " - " + ")"; the master's designation alone when that is longer than the item's field.
// `labels` holds the label of range n at n - 1 (empty: none).
Chaine VariantDesignation(std::string_view master, std::string_view levelOrder,
                          const std::array<Chaine, 3>& labels);

// The labels of a variant's value codes (range n at n - 1), looked up in the range tables.
std::array<Chaine, 3> VariantLabels(const GammeCombinations::Codes& codes);

// Calls `visit` on each stored variant of `master` (the items table positioned on it) whose
// value of range `ranges[k]` is `path[k]` for every k; stops when `visit` answers false.
// Answers false when a visit did.
bool ForEachVariant(CArticle& items, std::string_view master, const std::vector<int>& ranges,
                    const GammeCombinations::Codes& path, const std::function<bool()>& visit);

// The family's settings applied to the item in `items`' buffer (every group), its five sale
// prices recomputed and rounded, and its family code set. With `links`, a stored item gets a
// link to the family's supplier when it has none.
void ApplyFamily(CArticle& items, const unsigned char* family, CArtFourn* links = nullptr);

// The variant in `items`' buffer, of combination `codes`, enters the stock the card holds for it:
// its initial quantity in the default warehouse, or with several warehouses the quantities typed
// for each. False when an entry cannot be written.
bool WriteVariantInitialStock(CArtMasterView& card, CArticle& items,
                              const GammeCombinations::Codes& codes);

class EDataTreeArtGeneCursorEData : public GammeCombinations::Updater {
public:
    explicit EDataTreeArtGeneCursorEData(CArtMasterView& card) : m_card(card) {}

    // The code of the combination `codes` (cut to the item's code), and its designation into
    // the current designation.
    Chaine ComputeCodeAndLabel(const GammeCombinations::Codes& codes);
    const Chaine& CurrentDesignation() const { return m_designation; }
    // What the new variants take of the master, read again before each save.
    MasterAttachments& Attachments() { return m_attachments; }

    // A new combination's item: refused (-1) while the master has no code.
    int Insert(EDataTable& table, const GammeCombinations::Codes& codes) override;
    int Delete(EDataTable& table, int32_t position, const GammeCombinations::Codes& codes) override;

private:
    void ShowProgress(const Chaine& code, const Chaine& designation);

    CArtMasterView& m_card;
    Chaine m_designation;
    MasterAttachments m_attachments;
};

} // namespace tx::cards::items

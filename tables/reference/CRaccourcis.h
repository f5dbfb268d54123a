// The keyboard shortcuts of the till screen: one record per shortcut, a till action (1 to 32)
// or an item to sell (action 0 with the item's code), with its key combination.
#pragma once

#include "dictionary/rec/Raccourcis.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CRaccourcis : public GDataTable {
public:
    static constexpr int kTable = tx::rec::Raccourcis::kTable;
    static constexpr int kDerniereAction = 32;
    // Modifier flags of a key combination (second byte).
    static constexpr int kShift = 1, kCtrl = 2, kAlt = 4, kEtendue = 8;

    CRaccourcis() : GDataTable(kTable) {}
    tx::rec::Raccourcis Rec() const { return tx::rec::Raccourcis(GetBuffer()); }

    // Label of the action (the item's code in an item shortcut's) and the keys as text.
    void CalcExtensions() override;
    // Gives every action without a record its record; stops at the first failed insert.
    bool InitActions();
    int32_t SetAction(int action, int32_t touches);
    int32_t SetArticle(int32_t touches, const unsigned char* article);
    // The shortcut of the item of code `code` takes `touches` (made when it has none).
    int32_t SetArticleCode(int32_t touches, std::string_view code);
    int32_t GetEqualArticle(std::string_view code);

private:
    int32_t WriteShortcut(int key, const void* value, int length, int action, int32_t touches,
                          std::string_view code);
};

// "Ctrl+Alt+Maj+" and so on before the key's own name; empty for 0.
Chaine TexteTouches(int32_t touches);

// Kit components: one record per (kit, component) with the quantity of the component in one kit
// and, per selling price list, the share of the kit's price it stands for. A kit's price can be
// recomputed from its components, which also spreads that price over them.
#pragma once

#include "dictionary/rec/Composant.h"
#include "dossier/GDataTable.h"
#include "tables/items/CArticle.h"

#include <string_view>

struct Temporaire;

class CComposant : public GDataTable {
public:
    CComposant();
    // The temporary copy an item card edits.
    explicit CComposant(Temporaire);

    tx::rec::Composant Rec() const { return tx::rec::Composant(GetBuffer()); }

    // The components of one kit (key 0), or the kits that hold one item (key 1).
    void SetRangeArticle(std::string_view kit);
    void SetRangeComposant(std::string_view article);
    void CalcExtensions() override;
    // The kit record read instead of looking the kit up at each read; null for none.
    void SetKit(const unsigned char* kit) { m_kit = kit; }

    // Recomputes the kit's price from its components: by purchase price, or by selling price
    // excluding or including tax (`liste` 0 for every list, else list liste - 1). `edite` and
    // `composantEdite` describe a component being edited on the card (both may be null). False,
    // with the kit unchanged, when no component has a price.
    bool CalcTarifCompose(unsigned char* kit, bool parAchat, bool parHT, bool parTTC, int liste,
                          uint8_t* edite, unsigned char* composantEdite);

private:
    bool LitArticle(std::string_view code);

    CArticle m_article;
    const unsigned char* m_kit = nullptr;
};

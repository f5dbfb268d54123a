// The stock movements of one item: the document lines and the kit component lines that moved
// its stock over a period, one tab per kind of movement, in one currency or all, in one
// warehouse or all, read from the first or the last movement, with on demand the total of the
// lines listed. It opens beside the items list (6246) and follows the list to another item;
// from a row the user opens the document of the movement.
#pragma once

#include "cards/consult/ConsultArticleView.h"
#include "cards/consult/MvtLignes.h"

class CConsultMvtView : public CConsultArticleView {
    DECLARE_DYNCREATE(CConsultMvtView)
public:
    static constexpr UINT kTemplate = 4221;

    CConsultMvtView();

protected:
    std::vector<uint8_t> Kinds() const override;
    EDataTable& Lignes() override { return m_lignes; }
    EDataTable& Composants() override { return m_composants; }
    void SetRanges() override;
    double ComputeTotal() override;
    bool TotalPossible() const override;
    bool ComposantsPossibles() const override;

private:
    CMvtLigne m_lignes;
    CMvtLigneCompo m_composants;
};

// The footer tabs of a document window, as far as showing a document needs: the party and the
// document's totals (excluding tax, taxes, including tax) with its net to pay. The sales,
// purchase and deposit-invoice footers share them.
#pragma once

#include "entry/PieceTabView.h"
#include "windows/frames/ETabFormView.h"

class PiedPieceView : public tx::entry::PieceTabView<ETabFormView> {
public:
    enum : UINT {
        kNomTiers = 26311,
        kTotalHT = 27173,
        kTotalTaxes = 27174,
        kTotalTTC = 27175,
        kNetAPayer = 27176
    };
    explicit PiedPieceView(UINT form);

protected:
    void Refresh(LPARAM hint) override;
};

class CPiedTabView : public PiedPieceView {
    DECLARE_DYNCREATE(CPiedTabView)
public:
    CPiedTabView();
};

class CPiedFrnTabView : public PiedPieceView {
    DECLARE_DYNCREATE(CPiedFrnTabView)
public:
    CPiedFrnTabView();
};

class CPiedFactureAcompteView : public PiedPieceView {
    DECLARE_DYNCREATE(CPiedFactureAcompteView)
public:
    CPiedFactureAcompteView();
};

// The goods declaration window's view (form 4297): the period, the flow and its turnover
// threshold, the header's date, reference and name, and the editable grid of the pending
// declaration's lines. The lines are gathered again whenever the flow or the period changes;
// every line the user writes is checked; Validate saves the declaration and starts the next.
#pragma once

#include "payments/PeriodeSaisie.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/EFormView.h"

class CDEBDoc;
class CDEBView;

class EGridMsgDEB : public EGridMsg {
public:
    void SetView(CDEBView* view) { m_view = view; }
    void AfterDeleteLine() override;
    void AfterWriteLine() override;
    // A new line takes the flow, the pending number and, at the end, the next line number.
    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    // The regime, nature, transport mode, NC8 code and delivery terms checked in that order.
    bool BeforeWriteLine() override;
    // A negative value outside regime 25 is marked in the line's selector.
    int GetIDBitmapLine(int row) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void OnMenu(int zone, CPoint point) override;

private:
    CDEBView* m_view = nullptr;
};

class CDEBView : public EFormView {
    DECLARE_DYNCREATE(CDEBView)
public:
    enum : UINT {
        kPeriodeDu = 25265,
        kPeriodeAu = 25267,
        kIntroduction = 25598,
        kExpedition = 25604,
        kSeuilBas = 28138,
        kSeuilHaut = 26554,
        kDateDeclaration = 25752,
        kReference = 25685,
        kNom = 25686,
        kCentraliser = 26419,
        kSimplifiee = 25617,
        kDetaillee = 25684,
        kNiveau = 25688,
        kGrillePlace = 27207,
        kSupprimer = 20079,
        kValider = 57603,
        kValiderMenu = 20239,
        kImprimer = 57607,
        kImprimerMenu = 20240,
        kFichierIntracom = 20211,
        kMenuLignes = 4615,
        kMenuProprietes = 4466,
        kTimerNumeros = 15630,
        kImageNegative = 4774,
    };

    CDEBView();
    ~CDEBView() override;

    void OnInitialUpdate() override;
    CDEBDoc* GetDEBDoc() const;
    EGrid& Grille() { return m_grille; }
    bool HasLignes() const { return m_hasLignes; }
    void RecalculerHasLignes();

    // Gathers the pending lines of the flow and period the window shows.
    void ChargerLignes(bool remplacer);
    // The pending lines numbered 1, 2, 3... in key order.
    void RenumeroterLignes();
    // The radio buttons follow the header, then the columns of its flow and threshold.
    void InitColonnes();
    void AfficherMenu(int zone, CPoint point);

protected:
    void OnFlux(UINT id);
    void OnSeuil(UINT id);
    void OnCentraliser();
    void OnSupprimer();
    void OnValider();
    void OnImprimer();
    void OnFichierIntracom();
    void OnUpdateHasLignes(CCmdUI* ui);
    LRESULT OnChampModifie(WPARAM id, LPARAM);
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool Coche(UINT id) const;
    void Cocher(UINT id, bool coche);
    void Activer(UINT id, bool actif);
    // The header's dates, reference and name shown again.
    void AfficherEntete();
    // The header takes the period the edits show.
    void PrendrePeriode();

    PeriodeSaisie m_periode;
    CDateEdit m_dateDeclaration;
    EEdit m_reference, m_nom, m_niveau;
    EGridMsgDEB m_msg;
    EGrid m_grille;
    bool m_hasLignes = false;
    bool m_initialise = false;
};

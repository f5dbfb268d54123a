// A tab listing one of the working copy's tables (payments or due dates) under the document's
// date and party, with a row where the user enters a new record (its date, payment method and
// amount) and the commands "&Insérer" and "&Supprimer". What a record is made of, what refuses
// it and what follows its insertion or deletion belongs to each tab.
#pragma once

#include "entry/PieceTabView.h"
#include "platform/engine/EDate.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/DataListCtrl.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/ETabFormView.h"

class SaisieListeView : public tx::entry::PieceTabView<ETabFormView> {
public:
    enum : UINT {
        kDate = 25234,
        kNomTiers = 26311,
        kListe = 26892,
        kSaisieDate = 26960,
        kSaisieMode = 26961,
        kSaisieMontant = 26962,
        kInserer = 5608,
        kSupprimer = 5607,
    };
    SaisieListeView(UINT form, tx::entry::TabPosition position, const char* colonnes);
    void OnInitialUpdate() override;
    // The list, its rows read again first when the document changed while the tab was hidden.
    EDataListCtrl& GetListe();

    // The record entered on the entry row, added to the document; false when refused (an
    // unknown payment method says so, a zero amount silently).
    bool Inserer();
    // The selected record removed from the document; false when there is none or it may not
    // be removed.
    bool Supprimer();

protected:
    void Refresh(LPARAM hint) override;
    void ApplyModifiable(UINT keepEnabled) override;
    // The table listed, restricted to the document.
    virtual EDataTable* Table(CFactureDoc& doc) = 0;
    // The new record built in the table's buffer and written; false when it was not.
    virtual bool Ecrit(CFactureDoc& doc, const EDate& date, const Chaine& mode, double montant) = 0;
    // Whether the record at the table's current position may be removed, and what follows it.
    virtual bool IsSupprimable(CFactureDoc&) { return true; }
    virtual void AvantSuppression(CFactureDoc& doc) = 0;
    virtual void ApresSuppression(CFactureDoc& doc) = 0;
    // The tab's own amounts.
    virtual void ShowMontants(const CFactureDoc& doc) = 0;
    void OnInserer() { Inserer(); }
    void OnSupprimer() { Supprimer(); }
    DECLARE_MESSAGE_MAP()

private:
    // The list's rows read again from the document's records.
    void FillListe();

    const char* m_colonnes;
    EDataListCtrl m_liste;
    // The document changed since the list's rows were read: a hidden tab reads them when shown.
    bool m_listePerimee = false;
    CDateEdit m_date;
    EEdit m_montant;
    sDate m_saisieDate{};
    double m_saisieMontant = 0;
};

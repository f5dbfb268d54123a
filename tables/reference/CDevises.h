// The currencies of the dossier. A currency's rates against the dossier currency live in the
// exchange-rate history, which this table owns; the application's currency list, from which
// every currency combo box is filled, is rebuilt after each change.
#pragma once

#include <string>
#include <string_view>

#include "dictionary/rec/Devises.h"
#include "dossier/GDataTable.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/PiecesUtilisatrices.h"
#include "tables/reference/CHistDev.h"

class CWnd;

class CDevises : public GDataTable {
public:
    CDevises();

    tx::rec::Devises Rec() const { return tx::rec::Devises(GetBuffer()); }
    CHistDev& Historique() { return m_historique; }

    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
    int32_t Update(int32_t pos = -1) override;
    // Deletes the currency and its rates together: when any delete fails, nothing is deleted.
    bool DeleteOne(int32_t pos = -1) override;
    void CalcExtensions() override;

    // The rate of the current currency at a date: that date's, else the latest earlier one,
    // else the earliest later one; 0 without any rate.
    double GetTauxDate(const EDate& date);
    double GetTauxConversion(const Chaine& code1, const Chaine& code2, const EDate& date,
                             bool invert);
    bool CheckDeviseEuro(CWnd* parent);
    bool IsSupprimable(CWnd* parent, bool showMessage, IPiecesUtilisatrices& pieces);
    // Asks the dossier's documents.
    bool CanDeleteRecord(CWnd* parent, Chaine* reason) override;

    int32_t LoadListeDevises();
    static void FillComboDevises(ChoiceList& list, const char* code, bool withAll, bool withIN);
    // The dossier's currencies by their codes, in key order, as a grid's cell offers them.
    static void FillComboCodes(ChoiceList& list);
    void SelectComboDevise(ChoiceList& list, char* code);
    bool GetSelComboDevise(const ChoiceList& list, char* code);
    static bool IsListeVide();
    // The symbol of the currency `code`; empty for an unknown code.
    static std::string Symbole(std::string_view code);
    // How amounts of the currency `code` are named after them: its symbol, else its code.
    static std::string Affichage(std::string_view code);
    // An amount of the current currency written out in words (a cheque's form with `cheque`),
    // its unit and sub-unit named by the currency's own words, else by those the format
    // language gives its one-character symbol (the euro sign: "euro", "centime").
    Chaine MontantEnLettres(double montant, int decimals, bool cheque);

    static constexpr int kTable = tx::rec::Devises::kTable;
    static constexpr int kCodeLength = 9;

private:
    int32_t FindCode(const Chaine& code);

    CHistDev m_historique;
};

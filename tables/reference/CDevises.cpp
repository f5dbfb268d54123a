// The currencies.
#include "tables/reference/CDevises.h"

#include "core/AmountInWords.h"
#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/Transaction.h"

#include <algorithm>
#include <cstring>

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {

// The former national currencies of the euro zone, refused on new documents.
constexpr const char* kDevisesRemplacees[] = {"FRF", "ATS", "BEF", "DEM", "ESP", "FIM",
                                              "IEP", "ITL", "LUF", "NLG", "PTE", "GRD"};

struct SymboleConnu {
    const char* code;
    const char* symbole;
};
// Windows-1252: 0x80 the euro sign, 0xA3 the pound, 0xA5 the yen.
constexpr SymboleConnu kSymboles[] = {{"USD", "$"},    {"EUR", "\x80"}, {"FRF", "FF"},
                                      {"GBP", "\xA3"}, {"JPY", "\xA5"}, {"CHF", "SFr"}};

// The documents' key that begins with the kind and the currency code.
constexpr int kCleDevisePiece = 8;

} // namespace

// In the dossier's own database with its rates, so that one transaction covers both.
CDevises::CDevises() : GDataTable(kTable) {}

int32_t CDevises::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

// Positions this table on the currency. At most eight characters of the code are used, zero-filled
// to the nine bytes of key 0; a negative result means no such currency.
int32_t CDevises::FindCode(const Chaine& code) {
    char key[kCodeLength] = {};
    code.CopyPadded(key, kCodeLength - 1, '\0');
    return GetEqual(0, key, kCodeLength);
}

int32_t CDevises::Update(int32_t pos) {
    const int32_t result = GDataTable::Update(pos);
    // The reload walks this same table, so a successful update also changes its range and moves
    // its cursor; a caller that goes on with the record must reposition first.
    if (result != -1)
        LoadListeDevises();
    return result;
}

bool CDevises::DeleteOne(int32_t pos) {
    if (RePos(pos) < 0)
        return false;
    // Code and position are taken before the history is touched: the code selects the rates to
    // delete, and the position names the currency for the final delete.
    const Chaine code = TexteChamp(Rec().Code());
    const int32_t at = GetCurrent();
    // The rates and the currency go together or not at all.
    const bool ok = EnUneTransaction(*this, [&] {
        m_historique.SetRangeDevise(code);
        return m_historique.DeleteLoop() && GDataTable::DeleteOne(at);
    });
    if (ok)
        LoadListeDevises();
    return ok;
}

void CDevises::CalcExtensions() {
    GDataTable::CalcExtensions();
    // Without a currency code or a company there is no pair to look up, and the record keeps the
    // rate it holds.
    if (Rec().Code().empty() || AppTables::Get().societe == nullptr)
        return;
    m_historique.SetRangeDevise(TexteChamp(Rec().Code()));
    if (m_historique.GetFirst() >= 0) {
        Rec().SetTaux(m_historique.Rec().Taux());
        Rec().SetDateTaux(m_historique.Rec().DateTaux());
    }
}

double CDevises::GetTauxDate(const EDate& date) {
    const Chaine code = TexteChamp(Rec().Code());
    const Chaine dossier = AppTables::Get().DeviseDossier();
    unsigned char key[CHistDev::kKeyLength];
    CHistDev::MakeKey(key, code, date);
    CHistDev& h = m_historique;
    // The search is over the whole table: a range left by an earlier lookup must not hide rates.
    h.SetKeyRange(0, nullptr, 0, nullptr, 0);
    h.SetOrder(true);
    if (h.GetEqual(0, key, CHistDev::kKeyLength) >= 0)
        return h.Rec().Taux();
    // A neighbour in key order may belong to another currency or another dossier currency, so both
    // codes are checked before its rate is used. With USD rates on 1 March and 1 June, 15 April
    // gives the March rate and 1 February the June one.
    auto samePair = [&] {
        return TexteChamp(h.Rec().CodeDevise()) == code &&
               TexteChamp(h.Rec().CodeDossier()) == dossier;
    };
    if (h.GetLessEqual(0, key, CHistDev::kKeyLength) >= 0 && samePair())
        return h.Rec().Taux();
    if (h.GetGreaterEqual(0, key, CHistDev::kKeyLength) >= 0 && samePair())
        return h.Rec().Taux();
    h.SetRangeDevise(code);
    return h.GetFirst() >= 0 ? h.Rec().Taux() : 0.0;
}

// Against a foreign code2 the result is code2's rate over code1's: 1.2 for code1 and 0.9 for code2
// give 0.75, or about 1.333 inverted. When code2 is the dossier currency, code1's rate is returned
// as it stands and `invert` has no effect. The look-ups leave this table on the last currency
// found.
double CDevises::GetTauxConversion(const Chaine& code1, const Chaine& code2, const EDate& date,
                                   bool invert) {
    if (code1 == code2)
        return 1.0;
    double r = 0;
    if (FindCode(code1) >= 0)
        r = GetTauxDate(date);
    const bool code2Etrangere = code2 != AppTables::Get().DeviseDossier();
    // A zero rate for code1 is kept out of the division, so a currency without rates gives 0
    // rather than infinity.
    if (code2Etrangere && r != 0 && FindCode(code2) >= 0)
        r = GetTauxDate(date) / r;
    if (invert && code2Etrangere)
        return r == 0 ? 0.0 : 1.0 / r;
    return r;
}

bool CDevises::CheckDeviseEuro(CWnd* parent) {
    const Chaine code = TexteChamp(Rec().Code());
    for (const char* ancienne : kDevisesRemplacees) {
        if (code == ancienne) {
            const Chaine text = Chaine().FormatRes(ids::kDeviseRemplaceeParEuro,
                                                   TexteChamp(Rec().Libelle()).c_str());
            TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Warning, 0);
            return false;
        }
    }
    return true;
}

bool CDevises::CanDeleteRecord(CWnd* parent, Chaine*) {
    return IsSupprimable(parent, true, PiecesDuDossier());
}

bool CDevises::IsSupprimable(CWnd* parent, bool showMessage, IPiecesUtilisatrices& pieces) {
    return AucunePieceUtilisatrice(pieces, kCleDevisePiece,
                                   {9, 10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 26},
                                   TexteChamp(Rec().Code()), parent, showMessage,
                                   ids::kSuppressionImpossible, ids::kDeviseRattacheePieces);
}

int32_t CDevises::LoadListeDevises() {
    // The shared list is emptied and refilled in the order of key 1. Each entry keeps its record
    // position, which FillComboDevises stores as item data and GetSelComboDevise uses to come back
    // to the record.
    std::vector<InfoDevise>& liste = AppTables::Get().ListeDevises;
    liste.clear();
    RangeWholeKey(*this, 1);
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        // A known currency stored without its symbol gets it, in the record as well.
        if (Rec().Symbole().empty()) {
            for (const SymboleConnu& s : kSymboles) {
                if (Rec().Code() == s.code) {
                    Rec().SetSymbole(s.symbole);
                    // The base class's Update is called because this class's own would start
                    // LoadListeDevises again in the middle of the walk.
                    GDataTable::Update(pos);
                    break;
                }
            }
        }
        InfoDevise info;
        info.code = TexteChamp(Rec().Code());
        info.libelle = TexteChamp(Rec().Libelle());
        info.deviseIN = Rec().DeviseIN();
        info.symbole = TexteChamp(Rec().Symbole());
        info.taux = Rec().Taux();
        info.position = pos;
        liste.push_back(info);
    }
    return -1;
}

void CDevises::FillComboDevises(ChoiceList& list, const char* code, bool withAll, bool withIN) {
    // Item data 0 marks the entry for every currency, which GetSelComboDevise refuses as a choice.
    // The list is not cleared here, so a caller that refills it must empty it first.
    if (withAll)
        list.AddItem(ResourceText(ids::kToutesDevises), 0);
    const Chaine selected = code != nullptr ? Chaine(code) : AppTables::Get().DeviseDossier();
    for (const InfoDevise& info : AppTables::Get().ListeDevises) {
        if ((!withAll && info.taux == 0) || (!withIN && info.deviseIN != 0))
            continue;
        const int index = list.AddItem(info.libelle, info.position);
        if (info.code == selected)
            list.SetCurSel(index);
    }
}

void CDevises::FillComboCodes(ChoiceList& list) {
    CDevises devises;
    int index = 0;
    // The item data here is a running index from 0, not a record position, so GetSelComboDevise
    // cannot be used on this list.
    for (int32_t pos = devises.GetFirst(); pos >= 0; pos = devises.GetNext())
        list.AddItem(Chaine(std::string(devises.Rec().Code()).c_str()), index++);
}

// `code` is read and may be written, so it must have room for nine bytes. A known code is left
// alone even if its label is not in the list; an unknown one is replaced by the dossier
// currency's, and only when that label is found.
void CDevises::SelectComboDevise(ChoiceList& list, char* code) {
    if (code[0] == '\0') {
        list.SetCurSel(-1);
        return;
    }
    if (FindCode(Chaine(code)) >= 0) {
        if (int index = list.FindStringExact(TexteChamp(Rec().Libelle())); index >= 0)
            list.SetCurSel(index);
        return;
    }
    if (FindCode(AppTables::Get().DeviseDossier()) < 0) {
        list.SetCurSel(-1);
        return;
    }
    if (int index = list.FindStringExact(TexteChamp(Rec().Libelle())); index >= 0) {
        list.SetCurSel(index);
        TexteChamp(Rec().Code()).CopyPadded(code, kCodeLength - 1, '\0');
        code[kCodeLength - 1] = '\0';
    }
}

bool CDevises::GetSelComboDevise(const ChoiceList& list, char* code) {
    const int sel = list.GetCurSel();
    if (sel < 0 || sel >= int(list.Items().size()))
        return false;
    const int32_t data = list.Items()[size_t(sel)].data;
    // On success the table is left on the chosen currency, so the caller can read its record even
    // after passing a null `code`.
    if (data == 0 || RePos(data) < 0)
        return false;
    if (code != nullptr) {
        TexteChamp(Rec().Code()).CopyPadded(code, kCodeLength - 1, '\0');
        code[kCodeLength - 1] = '\0';
    }
    return true;
}

bool CDevises::IsListeVide() {
    return AppTables::Get().ListeDevises.empty();
}

std::string CDevises::Affichage(std::string_view code) {
    const std::string symbole = Symbole(code);
    return symbole.empty() ? std::string(TexteChamp(code).c_str()) : symbole;
}

std::string CDevises::Symbole(std::string_view code) {
    CDevises devises;
    char cle[kCodeLength] = {};
    std::memcpy(cle, code.data(), std::min(code.size(), sizeof cle - 1));
    if (devises.GetEqualKey(cle, 0, int(sizeof cle)) < 0)
        return std::string();
    // The text is copied out because the record's buffer belongs to the local table and goes away
    // with it.
    return std::string(tx::rec::Devises(devises.GetBuffer()).Symbole());
}

Chaine CDevises::MontantEnLettres(double montant, int decimals, bool cheque) {
    Chaine unite(std::string(Rec().NomUnite()).c_str());
    Chaine sousUnite(std::string(Rec().NomSousUnite()).c_str());
    // The words a one-character symbol names give what the currency's record lacks.
    if (const std::string symbole(Rec().Symbole());
        symbole.size() == 1 && (unite.IsEmpty() || sousUnite.IsEmpty())) {
        // Each missing word is filled on its own, so a unit name in the record wins even if the
        // sub-unit comes from the symbol. A two-character symbol such as "FF" does not get here.
        Chaine sousSymbole, motUnite, motSousUnite;
        CurrencyWords(ELoc::Instance().Language().LangId(), Chaine(symbole.c_str()), sousSymbole,
                      motUnite, motSousUnite);
        if (unite.IsEmpty())
            unite = motUnite;
        if (sousUnite.IsEmpty())
            sousUnite = motSousUnite;
    }
    // A currency without words is named by its code, which takes no plural ("CHF").
    if (const Chaine code = TexteChamp(Rec().Code()); unite.IsEmpty() && !code.IsEmpty())
        unite = code + "," + code;
    return AmountInWordsText(montant, unite, sousUnite, decimals, cheque);
}

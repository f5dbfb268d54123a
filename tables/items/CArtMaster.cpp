// Master items.
#include "tables/items/CArtMaster.h"

#include "core/AppServices.h"
#include "core/CaseTables.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleLiens.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CDescArt.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace tx::documents;

namespace {

// Keeps the generic item of a range together with its variants, which are found through key 8 of
// the item table by the master's code. MajStock posts movements to the stored counters, and
// CalcExtensions turns these into stock, values and average cost in the buffer. Deleting, checking
// and duplicating first gather the variants' codes, then run the item's own methods on them;
// deletion and duplication do so in a transaction, so that a failing variant undoes the whole.
// Insert normalises the code before writing, and GenereCode proposes one from the label.
constexpr size_t kLongueurCode = tx::rec::ArtMaster::kCodeMasterWidth - 1;

std::string Cle(std::string_view code) {
    return KeyText(code, 8);
}

// The variants of master `code`, in key order.
std::vector<std::string> Variantes(std::string_view code) {
    // Copied out before anything is changed, so that callers can delete or add variants without
    // disturbing the walk that finds them.
    std::vector<std::string> codes;
    CArticle articles;
    articles.bSuspendCalc = true;
    SetRangeCode(articles, 8, code, 8);
    for (int32_t pos = articles.GetFirst(); pos >= 0; pos = articles.GetNext())
        codes.emplace_back(articles.Rec().Code());
    return codes;
}

// Pads the code with nulls to the 17 bytes of the item key. On success `articles` is positioned on
// the variant, ready for the calls that act on its current record.
bool LitArticle(CArticle& articles, const std::string& code) {
    std::string key(code);
    key.resize(17, '\0');
    return articles.GetEqual(0, key.data(), 17) >= 0;
}

} // namespace

CArtMaster::CArtMaster() : GDataTable(tx::rec::ArtMaster::kTable) {}

void CArtMaster::InitBuffer() {
    GDataTable::InitBuffer();
    Rec().SetNumeroMaster(-1);
    Rec().SetOptionMaster(1);
}

// For example \"ab12\" becomes \"AB12000\". A code longer than 7 characters is put in capitals but
// not cut.
std::string CArtMaster::CodeNormalise(std::string_view typed) {
    std::string code(typed);
    for (char& c : code)
        c = ToUpperChar(c);
    if (code.size() < kLongueurCode)
        code.append(kLongueurCode - code.size(), '0');
    return code;
}

void CArtMaster::NormaliseCode() {
    Rec().SetCodeMaster(CodeNormalise(Rec().CodeMaster()));
}

// The code in the buffer may differ after this call from the one set before it, so a caller that
// needs the stored code reads it back, as Duplique does.
int32_t CArtMaster::Insert() {
    EDate today;
    today.Today();
    Rec().SetDateCreationMaster(today);
    NormaliseCode();
    return GDataTable::Insert();
}

void CArtMaster::CalcExtensions() {
    tx::rec::ArtMaster m = Rec();
    int decimales = AppContext::Get().precisions.quantite;
    // With 10 in inventory, 5 in and 3 out the stock is 12; 4 on order from suppliers and 6 for
    // customers make it 10 after orders. Rounding comes before the tests against 0, so that a
    // residue such as 0.1 + 0.2 - 0.3 counts as no stock and gets no value.
    double stock = m.QteInventaireMaster() + m.QteEntreesMaster() - m.QteSortiesMaster();
    RoundDecimals(stock, decimales);
    double valeur =
        stock == 0 ? 0 : m.ValInventaireMaster() + m.ValEntreesMaster() - m.ValSortiesMaster();
    double virtuel = stock + m.QteCdeFournMaster() - m.QteCdeClientMaster();
    RoundDecimals(virtuel, decimales);
    m.SetStockReelMaster(stock);
    m.SetValStockReelMaster(valeur);
    m.SetStockVirtuelMaster(virtuel);
    m.SetValStockVirtuelMaster(
        virtuel == 0 ? 0 : valeur + m.ValCdeFournMaster() - m.ValCdeClientMaster());
    // The average needs a positive value and a positive stock, which also keeps the division away
    // from 0. A value of 124 for 12 pieces gives about 10.33; a negative stock gives 0.
    m.SetPUMPMaster(valeur > 0 && stock > 0 ? valeur / stock : 0);
    m.SetValeurFixe1(7);
    m.SetValeurFixe2(8);
    m.SetValeurFixe3(1);
}

bool CArtMaster::IsInFilter() {
    if (Criteres == nullptr)
        return true;
    auto dehors = [](std::string_view value, std::string_view low, std::string_view high) {
        return (!low.empty() && value < low) || (!high.empty() && value > high);
    };
    const sFiltreMaster& c = *Criteres;
    // Codes and labels are compared byte by byte, so the label bounds distinguish capitals from
    // small letters.
    return !dehors(Rec().CodeMaster(), Borne(c.codeDebut), Borne(c.codeFin)) &&
           !dehors(Rec().LibelleMaster(), Borne(c.libelleDebut), Borne(c.libelleFin));
}

// Each counter is rounded to its decimals, and a removal takes off everything its posting
// added (values of a non-stock variant included), so that removing gives back the same bits.
bool CArtMaster::MajStock(uint8_t kind, double q, double v, bool add, bool nonStocke,
                          double ticket) {
    // The record is read again under its lock before adding, so that the movement is applied to
    // the stored counters and not to figures read earlier.
    int32_t pos = GetCurrent();
    if (pos < 0 || RePos(pos, true) != pos)
        return false;
    using M = tx::rec::ArtMaster;
    M m = Rec();
    const Precisions& p = AppContext::Get().precisions;
    auto ajoute = [&](double (M::*get)() const, void (M::*set)(double), double x, int decimals) {
        double total = (m.*get)();
        ApplyAmount(total, add ? kAmountAdd : kAmountSubtract, x, decimals, true);
        (m.*set)(total);
    };
    // A quantity and its value move together, each rounded to its own number of decimals.
    auto paire = [&](double (M::*gq)() const, void (M::*sq)(double), double (M::*gv)() const,
                     void (M::*sv)(double)) {
        ajoute(gq, sq, q, p.quantite);
        ajoute(gv, sv, v, p.montant);
    };
    switch (kind) {
    case kInventaire:
        paire(&M::QteInventaireMaster, &M::SetQteInventaireMaster, &M::ValInventaireMaster,
              &M::SetValInventaireMaster);
        break;
    case kCommandeFournisseur:
        paire(&M::QteCdeFournMaster, &M::SetQteCdeFournMaster, &M::ValCdeFournMaster,
              &M::SetValCdeFournMaster);
        break;
    case kReception:
    case kFactureFournisseur:
    case kEntreeStock:
        paire(&M::QteEntreesMaster, &M::SetQteEntreesMaster, &M::ValEntreesMaster,
              &M::SetValEntreesMaster);
        break;
    case kCommandeClient:
        paire(&M::QteCdeClientMaster, &M::SetQteCdeClientMaster, &M::ValCdeClientMaster,
              &M::SetValCdeClientMaster);
        break;
    case kBonLivraison:
    case kFacture:
    case kTicket:
    case kSortieStock: {
        bool facture = IsVenteFacturee(kind);
        // A till receipt feeds its own counters with the `ticket` amount, then can also count as
        // an exit below, with the value `v`.
        if (kind == kTicket) {
            ajoute(&M::QteVentesTicket, &M::SetQteVentesTicket, q, p.quantite);
            ajoute(&M::ValVentesTicket, &M::SetValVentesTicket, ticket, p.montant);
        }
        // A stocked variant counts as an exit for these four kinds; one kept out of stock counts
        // when IsVenteFacturee accepts the kind.
        if (!nonStocke || facture)
            paire(&M::QteSortiesMaster, &M::SetQteSortiesMaster, &M::ValSortiesMaster,
                  &M::SetValSortiesMaster);
        break;
    }
    // Another kind changes no counter, but the record is still written back and the result tells
    // whether that worked.
    default:
        break;
    }
    return Update(pos) >= 0;
}

// Clears in the buffer the twelve counters that MajStock posts to. The derived stock and average
// cost keep their values until CalcExtensions runs again, and nothing is stored until the record
// is written.
void CArtMaster::RazStocks() {
    tx::rec::ArtMaster m = Rec();
    for (auto set :
         {&tx::rec::ArtMaster::SetQteEntreesMaster, &tx::rec::ArtMaster::SetValEntreesMaster,
          &tx::rec::ArtMaster::SetQteSortiesMaster, &tx::rec::ArtMaster::SetValSortiesMaster,
          &tx::rec::ArtMaster::SetQteCdeClientMaster, &tx::rec::ArtMaster::SetValCdeClientMaster,
          &tx::rec::ArtMaster::SetQteCdeFournMaster, &tx::rec::ArtMaster::SetValCdeFournMaster,
          &tx::rec::ArtMaster::SetQteVentesTicket, &tx::rec::ArtMaster::SetValVentesTicket,
          &tx::rec::ArtMaster::SetQteInventaireMaster, &tx::rec::ArtMaster::SetValInventaireMaster})
        (m.*set)(0);
}

bool CArtMaster::DeleteOne(int32_t pos) {
    if (pos < 0)
        pos = GetCurrent();
    if (pos < 0 || RePos(pos) < 0)
        return false;
    // Kept apart from the buffer because the code is needed at each step until the master itself
    // goes, last.
    std::string code(Rec().CodeMaster());
    TableTransaction transaction(*this);
    bool ok = transaction.Started();
    CArticle articles;
    EDeleteGuard run(&articles);
    for (const std::string& variante : Variantes(code)) {
        ok = ok && LitArticle(articles, variante) && articles.DeleteOne(-1);
        if (!ok)
            break;
    }
    if (ok) {
        CDescArt descriptions;
        // A master's descriptions are stored under kind 1, where an item's are under 0 and 2.
        ok = descriptions.Supprime(1, code);
    }
    if (ok) {
        // Without a registered ArticleLiens this step is passed over and does not count as a
        // failure.
        if (ArticleLiens* liens = ArticleLiens::Get())
            ok = liens->SupprimeSatellitesMaster(code);
    }
    ok = ok && GDataTable::DeleteOne(pos);
    return transaction.Finish(ok);
}

// Stops at the first variant that refuses, so at most one is reported. A variant that can no
// longer be read does not block the answer.
bool CArtMaster::IsSupprimable(CWnd* parent, bool signaler) {
    CArticle articles;
    for (const std::string& variante : Variantes(Rec().CodeMaster()))
        if (LitArticle(articles, variante) && !articles.IsSupprimable(parent, signaler, true))
            return false;
    return true;
}

bool CArtMaster::GenereCode() {
    std::string libelle(Rec().LibelleMaster()), prefixe;
    for (size_t i = 0; i < 3 && i < libelle.size(); ++i)
        prefixe += CaractereCode(libelle[i]);
    prefixe.resize(3, '0');
    // Looks for the highest code at or below this bound to start the counter: with prefix ROB,
    // finding ROB0041 starts it at 42. Another prefix, or a letter among the last four characters,
    // leaves it at 1.
    std::string borne = Cle(prefixe + "999");
    CArtMaster autre;
    int compteur = 1;
    if (autre.GetLessEqual(0, borne.data(), 8) >= 0) {
        std::string_view trouve = autre.Rec().CodeMaster();
        bool chiffres = trouve.size() == kLongueurCode && trouve.substr(0, 3) == prefixe;
        for (size_t i = 3; chiffres && i < kLongueurCode; ++i)
            chiffres = trouve[i] >= '0' && trouve[i] <= '9';
        if (chiffres)
            compteur = std::stoi(std::string(trouve.substr(3))) + 1;
    }
    std::string code;
    for (;; ++compteur) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%04d", compteur);
        code = prefixe + digits;
        std::string key = Cle(code);
        // Steps over codes already in use. After 9999 the counter takes five digits and the code
        // eight characters, which ends the loop and is refused below.
        if (code.size() > kLongueurCode || autre.GetEqual(0, key.data(), 8) < 0)
            break;
    }
    if (code.size() > kLongueurCode) {
        Chaine message;
        message.FormatRes(tx::res::ids::kCodeArticleTropLong, code.c_str());
        TaskMessageBox(nullptr, message, kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    Rec().SetCodeMaster(code);
    return true;
}

// Reads the source into this object's buffer, changes the code there and inserts the result as a
// new record, so the stored source is untouched. The counters are cleared first, since the copy
// has had no movement.
int32_t CArtMaster::Duplique(std::string_view source, std::string_view code, CWnd* dialog,
                             std::string_view libelle, bool copieLibelle, IProgressDlg* progress) {
    std::string cle = Cle(source);
    if (GetEqual(0, cle.data(), 8) < 0)
        return -1;
    Rec().SetCodeMaster(code);
    if (copieLibelle)
        Rec().SetLibelleMaster(libelle);
    RazStocks();
    EDate today;
    today.Today();
    Rec().SetDateModifMaster(today);
    Rec().SetHeureModifMaster(HeureCourante());
    TableTransaction transaction(*this);
    int32_t pos = transaction.Started() ? Insert() : -1;
    bool ok = pos >= 0;
    // Read back after Insert, which normalises the code: the variants must carry the code as
    // stored.
    std::string nouveau(Rec().CodeMaster());
    CArticle articles;
    const std::vector<std::string> variantes = Variantes(source);
    if (progress)
        progress->ShowProgressBar(true, int(variantes.size()));
    for (const std::string& variante : variantes) {
        if (!ok)
            break;
        ok = articles.DupliqueArticle(dialog, variante, nouveau, libelle, 0, EDate(), false) >= 0;
        if (progress) {
            progress->SetTexts(std::string(articles.Rec().Code()).c_str(),
                               std::string(articles.Rec().Designation()).c_str());
            progress->StepIt();
        }
    }
    // The position of the new master is given out if every copy succeeded and the transaction
    // closed properly.
    return transaction.Finish(ok) ? pos : -1;
}

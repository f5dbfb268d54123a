/*
 * Keeps a line record, its description and its derived fields in step. On reading, CalcExtensions
 * rebuilds what depends on the record: the calculator, the amounts, the remaining quantities and
 * the description text. On writing, InsertLigne and Update complete the defaults, store the
 * description under the line's key, report to the history and then write the record itself. The
 * header pointer is shared by these paths: it supplies rates and warehouses, and without it the
 * amounts are left uncalculated.
 */
#include "documents/CLigne.h"

#include "core/Durations.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CCalculLignePrivate.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/PricingReader.h"
#include "dossier/AppContext.h"

#include <cmath>
#include <cstring>

using tx::documents::NommePiece;

using tx::documents::IsMouvementALaLigne;
using tx::documents::kAucunePiece;

using tx::documents::kCommandeClient;
using tx::documents::kCommandeFournisseur;
using tx::documents::kTransfert;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {
constexpr int kLigneTable = tx::rec::Ligne::kTable;

} // namespace

CLigne::CLigne() : GDataTable(kLigneTable), m_desc(std::make_unique<CLigDesc>()) {
    ResetCalcul();
}

CLigne::CLigne(int temporary)
    : GDataTable(kLigneTable, nullptr, temporary, 0, temporary == -2), m_temporary(true),
      m_desc(std::make_unique<CLigDesc>(temporary)) {
    ResetCalcul();
}

CLigne::~CLigne() = default;

int32_t CLigne::GetEqualLigne(int kind, std::string_view prefix, int32_t number, int32_t line,
                              double order) {
    // The setters place each part at its offset in a whole record, whose first 21 bytes then serve
    // as the key. The sort value is part of it, so it must match exactly.
    unsigned char key[Ligne::kBufferLength] = {};
    Ligne k(key);
    k.SetTypePiece(uint8_t(kind));
    k.SetPrefixe(prefix);
    k.SetNumero(number);
    k.SetNumLigne(line);
    k.SetOrdre(order);
    return GetEqual(0, key, kKeyLength);
}

bool CLigne::ExistePieceSuivante(const sPieceKey& key) {
    // Kind and prefix are the first 5 bytes of the document key.
    if (!SetKeyRange(0, &key, 5, nullptr, 0))
        return false;
    // Lines sort by document number within the range, so the last one decides: looking above 120,
    // a last line of document 125 gives true. The read replaces the line held in this object's
    // buffer, and the range is lifted before returning.
    const bool found = GetLast() >= 0 && Rec().Numero() > key.numero;
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    return found;
}

void CLigne::InitBuffer() {
    GDataTable::InitBuffer();
    m_description.clear();
    Ligne line = Rec();
    line.SetTypeLigne(kArticle);
    const DocumentContext& context = DocumentContext::Get();
    line.SetCodeDepot(context.defaultWarehouse.c_str());
    if (m_header == nullptr)
        return;
    const Piece header(const_cast<unsigned char*>(m_header));
    // The header's warehouse replaces the default even when empty; CompleteBeforeWrite then fills
    // it again for an article line.
    line.SetCodeDepot(header.CodeDepot());
    if (header.TypePiece() == kTransfert && !header.CodeDepotDestination().empty())
        line.SetCodeDepotDestination(header.CodeDepotDestination());
}

void CLigne::CompleteBeforeWrite() {
    Ligne line = Rec();
    const DocumentContext& context = DocumentContext::Get();
    if (line.TypeLigne() == kArticle) {
        if (line.CodeDepot().empty())
            line.SetCodeDepot(context.defaultWarehouse.c_str());
        if (line.CodeDevise().empty())
            line.SetCodeDevise(context.dossierCurrency.c_str());
    }
    // A missing delivery date becomes the line date. For kinds accepted by IsMouvementALaLigne the
    // two dates are kept equal, so a line of 5 March with delivery on 12 March is written with 5
    // March.
    if (!line.DateLivraison().IsValid() || (IsMouvementALaLigne(int8_t(line.TypePiece())) &&
                                            !(line.DateLivraison() == line.DateLigne())))
        line.SetDateLivraison(line.DateLigne());
}

void CLigne::WriteHistory() {
    const DocumentContext& context = DocumentContext::Get();
    if (AppContext::Get().traitementLot || context.historyOff || m_temporary ||
        m_header == nullptr || context.history == nullptr)
        return;
    context.history->MajHistoLigne(GetBuffer(), m_header);
}

int32_t CLigne::InsertLigne(int32_t identifier) {
    CompleteBeforeWrite();
    // A batch rewrite leaves the description it found: it has not read it into this object.
    if (!AppContext::Get().traitementLot)
        m_desc->WriteLigne(GetBuffer(), m_description);
    WriteHistory();
    Rec().SetIdLigne(identifier);
    int32_t pos = GDataTable::Insert();
    // An insert refused with an identifier is tried once more with 0; a call made with 0 has a
    // single try.
    if (pos < 0 && identifier != 0) {
        Rec().SetIdLigne(0);
        pos = GDataTable::Insert();
    }
    return pos;
}

int32_t CLigne::Update(int32_t pos) {
    CompleteBeforeWrite();
    // The held text replaces the stored one whole, so an empty m_description deletes it. Turn
    // m_writeDescriptions off when the buffer was changed without loading its text.
    if (m_writeDescriptions && !AppContext::Get().traitementLot)
        m_desc->UpdateLigne(GetBuffer(), m_description);
    WriteHistory();
    return GDataTable::Update(pos);
}

bool CLigne::DeleteOne(int32_t pos) {
    // The line is read again first, because the description and the history entry are deleted by
    // the key in the buffer. When it cannot be read, both are left alone and the base delete gives
    // the result.
    if (RePos(pos < 0 ? GetCurrent() : pos) >= 0) {
        m_desc->DeleteLigne(GetBuffer());
        const DocumentContext& context = DocumentContext::Get();
        if (!AppContext::Get().traitementLot && !context.historyOff && !m_temporary &&
            context.history != nullptr)
            context.history->DeleteHistoLigne(GetBuffer());
    }
    return GDataTable::DeleteOne(pos);
}

void CLigne::CalcExtensions() {
    GDataTable::CalcExtensions();
    // A line read has its own description or none, never the one of the line read before it.
    m_description.clear();
    Rec().SetDateCopie(Rec().DateLigne());
    ResetCalcul();
    m_calc->EvalFormule();
    CalcLigne(true);
}

void CLigne::ResetCalcul() {
    // SetHeader changes the pointer alone; a calculator made earlier must be rebuilt here to work
    // with the new header.
    m_calc = std::make_unique<CCalculLigne>(GetBuffer(), m_header);
}

void CLigne::CalcMontants(const double* tauxTVA, const double* tauxTPF, double taux,
                          bool convertir) {
    ResetCalcul();
    m_calc->Calculer(tauxTVA, tauxTPF, taux, convertir);
}

void CLigne::CalcTaxesMontants(const double* tauxTVA, const double* tauxTPF, double taux,
                               bool convertir) {
    ResetCalcul();
    m_calc->CalcTaxesMontants(tauxTVA, tauxTPF, taux, convertir);
}

void CLigne::CalcLigne(bool noRebind) {
    if (!noRebind)
        ResetCalcul();
    Ligne line = Rec();
    const int kind = int8_t(line.TypePiece());
    const int lineKind = line.TypeLigne();
    if (m_header != nullptr &&
        (lineKind == kArticle || lineKind == kValorisee || lineKind == kAbonnement)) {
        double tva[10], tpf[10];
        tx::documents::HeaderRates(m_header, tva, tpf);
        CalcMontants(tva, tpf, Piece(const_cast<unsigned char*>(m_header)).TauxDevise(), false);
    }
    if (lineKind == kArticle) {
        const double q = line.Quantite(), livre = line.QuantiteLivree(),
                     transfert = line.QuantiteALivrer();
        // On orders the line's own quantity is the reference: 10 ordered, 4 delivered and 3 to
        // deliver leave 3, while 12 delivered and 3 to deliver leave 0. Absolute values let
        // negative lines work too: -10 with -4 delivered leaves -6. Other kinds start from
        // QuantiteCommandee and set no delivered or remaining amounts.
        if (kind == kCommandeClient || kind == kCommandeFournisseur) {
            line.SetQuantiteRestante(
                std::fabs(q) < std::fabs(transfert + livre) ? 0.0 : q - livre - transfert);
            line.SetMontantLivre(line.PrixNetHT() * livre);
            line.SetMontantRestant(line.QuantiteRestante() * line.PrixNetHT());
        } else {
            const double commande = line.QuantiteCommandee();
            line.SetQuantiteRestante(std::fabs(commande) < std::fabs(transfert + livre)
                                         ? 0.0
                                         : commande - livre - transfert);
        }
    }
    if (line.Quantite() > -1e10 && line.Quantite() < 1e10)
        line.SetQuantiteHeures(FormatHoursMinutes(line.Quantite()).c_str());
    line.SetEcartInventaire(line.Quantite() - line.StockTheorique());
    // A stored description replaces the text held. With none found, or a key NommePiece refuses,
    // m_description stays as it was, such as an item's text just loaded.
    if (NommePiece(line.TypePiece(), line.Prefixe(), line.Numero()) &&
        m_desc->GetEqualLigne(GetBuffer()) >= 0)
        m_description = m_desc->Text();
    // CodeTiers is copied to one side and the other is blanked, so a line never carries both a
    // customer and a supplier.
    if (tx::documents::IsVente(kind)) {
        line.SetCodeFournisseur("");
        line.SetCodeClient(line.CodeTiers());
    } else {
        line.SetCodeClient("");
        line.SetCodeFournisseur(line.CodeTiers());
    }
    if (m_header != nullptr && line.CodeTVA() < 10)
        line.SetTauxTVA(Piece(const_cast<unsigned char*>(m_header)).TauxTVA(line.CodeTVA()));
}

void CLigne::NumeroteLigne(bool workingCopy) {
    std::unique_ptr<CLigne> other =
        workingCopy ? std::unique_ptr<CLigne>(new CLigneTemp) : std::make_unique<CLigne>();
    Ligne line = Rec();
    line.SetNumLigne(1);
    line.SetOrdre(kOrdreMax);
    unsigned char key[Ligne::kBufferLength] = {};
    std::memcpy(key, GetBuffer(), kKeyLength);
    // With the greatest number and sort value, the search lands on the document's last line, if it
    // has one. The comparison of document keys rejects a line of an earlier document, leaving
    // number 1; a last line numbered 7 gives 8. The separate table object keeps this one's buffer
    // intact, which must already hold the document key.
    Ligne(key).SetNumLigne(0x7FFFFFFF);
    if (other->GetLessEqual(0, key, kKeyLength) >= 0 &&
        std::memcmp(other->GetBuffer(), GetBuffer(), sizeof(sPieceKey)) == 0)
        line.SetNumLigne(other->Rec().NumLigne() + 1);
}

void CLigne::PlaceNouvelleLigne(tx::rec::Ligne line, const unsigned char* previous,
                                const unsigned char* next) {
    const auto vue = [](const unsigned char* l) {
        return tx::rec::Ligne(const_cast<unsigned char*>(l));
    };
    // A next line with number 0 and sort value 0 counts as absent, so the new line is appended.
    // Otherwise, before a line at number 3 with sort value S, and after one numbered 2, it gets 3
    // and S/2. Between two lines numbered 3 with S/4 and S/2, it gets 3S/8.
    if (next != nullptr && (vue(next).NumLigne() != 0 || vue(next).Ordre() != 0)) {
        const long double after = vue(next).Ordre();
        const bool sameNumber =
            previous != nullptr && vue(previous).NumLigne() == vue(next).NumLigne();
        line.SetNumLigne(vue(next).NumLigne());
        line.SetOrdre(double(sameNumber ? (after + vue(previous).Ordre()) / 2 : after / 2));
    } else {
        line.SetNumLigne(previous != nullptr ? vue(previous).NumLigne() + 1 : 1);
        line.SetOrdre(kOrdreMax);
    }
}

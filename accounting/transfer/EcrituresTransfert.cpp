// The working entry and its writing with cumulation.
#include "accounting/transfer/EcrituresTransfert.h"

#include "accounting/transfer/ComptaLiee.h"
#include "accounting/transfer/TransfertKinds.h"
#include "dictionary/rec/TransEch.h"
#include "dossier/GDataTable.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/ArrondiMontant.h"

#include <algorithm>
#include <cstring>
#include <optional>

using tx::engine::CopyRecord;
using tx::engine::View;

namespace tx::accounting {

namespace {

using tx::montants::Arrondi;
using TransfertRec = tx::rec::Transfert;

constexpr size_t kLibelleEcritureMax = 60;
constexpr size_t kLibelleCompteMax = 40;

// The text of a field of the entry image, as long as it is written.
std::string_view ChampEcriture(const unsigned char* image, uint32_t offset, uint32_t width) {
    // strnlen stops at the field's width, since a text that fills its field has no terminator.
    const char* text = reinterpret_cast<const char*>(image + offset);
    return {text, strnlen(text, width)};
}

// A lookup's key keeps a byte of each text's width for its terminator; the key the table's
// index holds for a stored entry does not (`plein`), so that an entry whose text fills its width
// is found by no lookup, in memory as by a query.
void CopierCle(unsigned char* key, size_t& at, std::string_view text, size_t width, bool plein) {
    // In a width of 9, a lookup copies at most 8 bytes and a stored entry up to 9. Bytes not
    // copied keep the zeros the caller put there, and `at` moves by the full width, so each field
    // starts at a fixed place.
    std::memcpy(key + at, text.data(), std::min(text.size(), plein ? width : width - 1));
    at += width;
}

// The merge key of the entry image `e`: origin, account, date, journal, reference and currency,
// each text cut at its terminator and zero-padded to its width in the key.
std::array<unsigned char, EcrituresTransfert::kCleCumul> CleCumul(const unsigned char* e,
                                                                  bool plein) {
    // The widths below add up to the key's size: 9 + 16 + 4 + 9 + 16 + 9 = 63. A change to one of
    // them must be carried to kCleCumul and agree with the table's key 2, which ChercherDans
    // queries with these bytes.
    std::array<unsigned char, EcrituresTransfert::kCleCumul> key{};
    size_t at = 0;
    const auto texte = [&](uint32_t offset, uint32_t width, size_t inKey) {
        CopierCle(key.data(), at, ChampEcriture(e, offset, width), inKey, plein);
    };
    texte(TransfertRec::kOrigineOffset, TransfertRec::kOrigineWidth, 9);
    texte(TransfertRec::kCompteOffset, TransfertRec::kCompteWidth, 16);
    std::memcpy(key.data() + at, e + TransfertRec::kDateEcritureOffset, 4);
    at += 4;
    texte(TransfertRec::kJournalOffset, TransfertRec::kJournalWidth, 9);
    texte(TransfertRec::kReferenceOffset, TransfertRec::kReferenceWidth, 16);
    texte(TransfertRec::kDeviseOffset, TransfertRec::kDeviseWidth, 9);
    return key;
}

std::string TexteCle(const std::array<unsigned char, EcrituresTransfert::kCleCumul>& key) {
    // The length is given because the key contains zeros, at which a C string would stop.
    return {reinterpret_cast<const char*>(key.data()), key.size()};
}

Chaine PremiersCaracteres(const Chaine& text, size_t n) {
    return Chaine(std::string(std::string_view(text.c_str()).substr(0, n)).c_str());
}

} // namespace

Chaine ReferencePiece(const sPieceKey& key) {
    if (key.Prefixe().empty() && key.numero == 0)
        return Chaine();
    // Prefix "FA" and number 123 give "FA123". The 0 flag has no width to fill, so the number gets
    // no leading zeros. A prefix with number 0 still gives a reference, "FA0".
    return Chaine().Format("%s%0ld", std::string(key.Prefixe()).c_str(), long(key.numero));
}

// The entry table and the company settings are held by reference and the due date table by
// pointer, so they must outlive this object.
EcrituresTransfert::EcrituresTransfert(GDataTable& entries, const TransfertSociete& societe,
                                       Chaine origine, GDataTable* echeances)
    : m_entries(entries), m_echeances(echeances), m_societe(societe),
      m_origine(std::move(origine)) {}

// Call it after Preparer, which wipes the account. The number is put in capitals before the chart
// is searched, so the lookup and the stored entry use the same spelling.
void EcrituresTransfert::SetCompte(const Chaine& compte, const Chaine& libelle, bool tiers) {
    Chaine numero = compte;
    numero.MakeUpper();
    TransfertRec r = Rec();
    r.SetCompte(numero.c_str());
    std::optional<Chaine> duPlan;
    if (!tiers && m_compta != nullptr)
        duPlan = m_compta->LibelleCompte(numero);
    r.SetLibelleCompte(PremiersCaracteres(duPlan.value_or(libelle), kLibelleCompteMax).c_str());
}

void EcrituresTransfert::Preparer(NatureEcriture kind, EDate date, const Chaine& devise,
                                  const sPieceKey* piece, const Chaine& journal,
                                  const Chaine& libelle) {
    // Everything goes back to zero, amounts, account, quantities and entry number included, so
    // Preparer comes before SetCompte and PlacerMontant.
    m_ecriture.fill(0);
    TransfertRec r = Rec();
    r.SetDevise(devise.c_str());
    r.SetOrigine(m_origine.c_str());
    EDate today;
    today.Today();
    r.SetDateCreation(today);
    r.SetDateEcriture(date);
    if (piece != nullptr)
        r.SetReference(ReferencePiece(*piece).c_str());
    Chaine code = journal;
    // A journal given by the caller wins over the kind. Purchases, sales and cash fall back on a
    // fixed code when the company sets none; a bank entry may keep an empty journal, and Valeurs
    // takes only the caller's.
    if (code.IsEmpty()) {
        switch (kind) {
        case NatureEcriture::Achat:
            code = m_societe.jlAchat.IsEmpty() ? Chaine("AC") : m_societe.jlAchat;
            break;
        case NatureEcriture::Vente:
            code = m_societe.jlVente.IsEmpty() ? Chaine("VE") : m_societe.jlVente;
            break;
        case NatureEcriture::Caisse:
            code = m_societe.jlCaisse.IsEmpty() ? Chaine("CA") : m_societe.jlCaisse;
            break;
        case NatureEcriture::Banque:
            code = m_societe.jlBanque;
            break;
        case NatureEcriture::Valeurs:
            break;
        }
    }
    r.SetJournal(code.c_str());
    r.SetLibelle(PremiersCaracteres(libelle, kLibelleEcritureMax).c_str());
}

void EcrituresTransfert::PlacerMontant(double amount, char side, bool allowNegative, bool add,
                                       bool withRounding, int pieceKind) {
    TransfertRec r = Rec();
    bool debit = side == 'D';
    // With negatives refused, -50 asked on 'D' becomes 50 in credit. Both the argument and the
    // company's setting must agree for a negative to stay where it is.
    if (amount < 0 && !(allowNegative && m_societe.negatifsConserves)) {
        amount = -amount;
        debit = !debit;
    } else if (withRounding) {
        amount = Arrondi(amount);
    }
    const double own = debit ? r.Debit() : r.Credit();
    const double other = debit ? r.Credit() : r.Debit();
    auto set = [&r](bool toDebit, double value) {
        if (toDebit)
            r.SetDebit(value);
        else
            r.SetCredit(value);
    };
    // Without `add` the column is overwritten and the opposite one is left as it was.
    if (!add) {
        set(debit, amount);
        return;
    }
    if (own == 0.0) {
        set(!debit, other + amount);
        return;
    }
    // An amount asked on the party's side of an invoice reduces that column.
    const bool reduces = (side == 'D' && IsVenteFacturee(pieceKind)) ||
                         (side == 'C' && pieceKind == kFactureFournisseur);
    set(debit, reduces ? own - amount : own + amount);
}

std::array<unsigned char, EcrituresTransfert::kCleCumul> EcrituresTransfert::Cle() const {
    return CleCumul(m_ecriture.data(), false);
}

// The table is walked once, at the first lookup. After that the map is trusted in its place, so
// each insertion or deletion must go through Indexer or Desindexer.
EcrituresTransfert::ParCle& EcrituresTransfert::Cumuls() {
    if (!m_cumuls) {
        m_cumuls.emplace();
        // In the key's order, equal keys by position: each key's first is the one a query on
        // the key finds first.
        m_entries.SetCurKey(2);
        // Null bounds lift a range set earlier, which would hide entries from the walk.
        m_entries.SetKeyRange(2, nullptr, 0, nullptr, 0);
        for (int32_t pos = m_entries.GetFirst(); pos >= 0; pos = m_entries.GetNext())
            (*m_cumuls)[TexteCle(CleCumul(m_entries.GetBuffer(), true))].push_back(pos);
    }
    return *m_cumuls;
}

// Before the first lookup there is nothing to keep up: the walk in Cumuls will find the entry in
// the table.
void EcrituresTransfert::Indexer(const unsigned char* image, int32_t pos) {
    if (!m_cumuls)
        return;
    std::vector<int32_t>& positions = (*m_cumuls)[TexteCle(CleCumul(image, true))];
    // Inserting at the upper bound keeps the positions ascending, so the front one stays the one
    // Chercher must return.
    positions.insert(std::upper_bound(positions.begin(), positions.end(), pos), pos);
}

void EcrituresTransfert::Desindexer(const unsigned char* image, int32_t pos) {
    if (!m_cumuls)
        return;
    const auto found = m_cumuls->find(TexteCle(CleCumul(image, true)));
    if (found == m_cumuls->end())
        return;
    std::vector<int32_t>& positions = found->second;
    positions.erase(std::remove(positions.begin(), positions.end(), pos), positions.end());
    // An emptied list is removed with its key, because Chercher takes the front of whatever list
    // it finds.
    if (positions.empty())
        m_cumuls->erase(found);
}

bool EcrituresTransfert::Supprimer(const unsigned char* image, int32_t pos) {
    // The key is taken first: the image may be the table's buffer.
    const std::vector<unsigned char> record(image, image + TransfertRec::kBufferLength);
    // The index is changed only once the table has really deleted the record, so the two stay in
    // step.
    if (!m_entries.DeleteOne(pos))
        return false;
    Desindexer(record.data(), pos);
    return true;
}

int32_t EcrituresTransfert::Chercher() {
    const ParCle& cumuls = Cumuls();
    const auto found = cumuls.find(TexteCle(Cle()));
    return found == cumuls.end() ? -1 : found->second.front();
}

int32_t EcrituresTransfert::ChercherDans(GDataTable& entries) const {
    const auto key = Cle();
    entries.SetCurKey(2);
    entries.SetKeyRange(2, key.data(), kCleCumul, nullptr, 0);
    const std::string_view devise =
        ChampEcriture(m_ecriture.data(), TransfertRec::kDeviseOffset, TransfertRec::kDeviseWidth);
    // The currency is compared again on the whole field, since the lookup key holds one byte less
    // than its width.
    int32_t found = -1;
    for (int32_t pos = entries.GetFirst(); pos >= 0; pos = entries.GetNext())
        if (ChampEcriture(entries.GetBuffer(), TransfertRec::kDeviseOffset,
                          TransfertRec::kDeviseWidth) == devise) {
            found = pos;
            break;
        }
    // The range is lifted again so that the table's next reader is not confined to this key.
    entries.SetKeyRange(2, nullptr, 0, nullptr, 0);
    return found;
}

// Copies whatever the table's buffer holds at that moment. It must therefore be called before a
// merge changes the record, and after an insertion has filled it.
void EcrituresTransfert::Tracer(int32_t pos, bool inserted) {
    m_traces.push_back(
        {pos, inserted,
         std::vector<unsigned char>(m_entries.GetBuffer(),
                                    m_entries.GetBuffer() + TransfertRec::kBufferLength)});
}

int32_t EcrituresTransfert::Inserer() {
    CopyRecord<TransfertRec>(m_entries, m_ecriture.data());
    // The number goes in as 0 and the table assigns the real one during Insert.
    TransfertRec(m_entries.GetBuffer()).SetNumEcriture(0);
    const int32_t pos = m_entries.Insert();
    // A failed insertion is neither counted, indexed nor traced, so AnnulerDocument has nothing to
    // undo for it.
    if (pos < 0)
        return -1;
    ++m_nbEcritures;
    Indexer(m_entries.GetBuffer(), pos);
    Tracer(pos, true);
    // The table numbered the entry: the working entry knows its number (analytic lines, due
    // dates).
    Rec().SetNumEcriture(TransfertRec(m_entries.GetBuffer()).NumEcriture());
    return pos;
}

// Rounds the working entry, looks for one with the same key, then merges into it or inserts.
// `noLookup` forces a separate entry.
int32_t EcrituresTransfert::Ecrire(bool noLookup) {
    TransfertRec r = Rec();
    Chaine compte(std::string(r.Compte()).c_str());
    compte.MakeUpper();
    r.SetCompte(compte.c_str());
    r.SetDebit(Arrondi(r.Debit()));
    r.SetCredit(Arrondi(r.Credit()));
    const int32_t p = noLookup ? -1 : Chercher();
    // Tested after rounding, so an amount that rounds to nothing is not written either. The result
    // is then the position of the matching entry, or -1, with the table's records unchanged.
    if (r.Debit() == 0.0 && r.Credit() == 0.0)
        return p;
    m_solde += ECurrency(r.Debit()) - ECurrency(r.Credit());
    // The run's working table is this process's own: its records are read without a lock, which
    // the pass's transaction would hold to its end, one more at every merge.
    if (p < 0 || m_entries.RePos(p) < 0)
        return Inserer();
    TransfertRec stored(m_entries.GetBuffer());
    // The sections are not part of the key, so they are compared on the record that RePos has just
    // loaded. One that differs is enough to keep the entries apart.
    const bool sectionsDiffer = stored.Section1() != r.Section1() ||
                                stored.Section2() != r.Section2() ||
                                stored.Section3() != r.Section3();
    if (sectionsDiffer)
        return Inserer();
    // `stored` is a view on the table's buffer, so the record must be traced before the setters
    // below change it.
    Tracer(p, false);
    double debit = Arrondi(stored.Debit()) + r.Debit();
    double credit = Arrondi(stored.Credit()) + r.Credit();
    // An entry ends with one side only. A stored debit of 100 merged with a credit of 30 leaves a
    // debit of 70; with a credit of 120 it leaves a credit of 20; with a credit of 100 both
    // columns reach 0 and the entry is deleted below.
    if (debit != 0.0 && credit != 0.0) {
        if (credit > debit) {
            credit = Arrondi(credit - debit);
            debit = 0.0;
        } else {
            debit = Arrondi(debit - credit);
            credit = 0.0;
        }
    }
    stored.SetDebit(debit);
    stored.SetCredit(credit);
    stored.SetQuantite(stored.Quantite() + r.Quantite());
    stored.SetQuantite2(stored.Quantite2() + r.Quantite2());
    // Quantities add up, but the label is replaced: a merged entry carries that of the last write.
    stored.SetLibelle(r.Libelle());
    if (debit == 0.0 && credit == 0.0) {
        Supprimer(m_entries.GetBuffer(), p);
        --m_nbEcritures;
        return 0;
    }
    m_entries.Update(p);
    // The working entry takes the number of the entry it joined, so that a due date written next
    // is attached to that one.
    r.SetNumEcriture(stored.NumEcriture());
    return p;
}

bool EcrituresTransfert::Cumuler(int32_t pos, double amount, char side, bool allowNegative,
                                 int pieceKind) {
    if (m_entries.RePos(pos) < 0)
        return false;
    Tracer(pos, false);
    // PlacerMontant works only on the working entry, so the stored record takes its place for the
    // calculation. The caller's entry is set aside here and put back at the end.
    const std::array<unsigned char, TransfertRec::kBufferLength> working = m_ecriture;
    CopyRecord<TransfertRec>(m_ecriture.data(), m_entries);
    TransfertRec r = Rec();
    r.SetDebit(Arrondi(r.Debit()));
    r.SetCredit(Arrondi(r.Credit()));
    // Only the change goes into the document's balance: raising a debit from 100 to 130 adds 30,
    // as the 100 was there before. Both states are rounded first so that the difference matches
    // what is stored.
    const ECurrency before = ECurrency(r.Debit()) - ECurrency(r.Credit());
    PlacerMontant(amount, side, allowNegative, true, false, pieceKind);
    r.SetDebit(Arrondi(r.Debit()));
    r.SetCredit(Arrondi(r.Credit()));
    m_solde += ECurrency(r.Debit()) - ECurrency(r.Credit()) - before;
    CopyRecord<TransfertRec>(m_entries, m_ecriture.data());
    // An entry brought to nothing goes.
    if (r.Debit() == 0.0 && r.Credit() == 0.0) {
        // Amounts are not part of the merge key, so the changed image still leads to the entry's
        // place in the index.
        if (Supprimer(m_ecriture.data(), pos))
            --m_nbEcritures;
    } else {
        m_entries.Update(pos);
    }
    m_ecriture = working;
    return true;
}

// Call it after Ecrire, which gives the working entry the number the due date refers to. The
// position is kept so that AnnulerDocument can delete the record.
bool EcrituresTransfert::EcrireEcheance(EDate date, double amount, int32_t idEcheance) {
    if (m_echeances == nullptr || amount == 0.0)
        return false;
    m_echeances->InitBuffer();
    auto e = View<tx::rec::TransEch>(*m_echeances);
    e.SetNumEcriture(Rec().NumEcriture());
    e.SetDateEcheance(date.IsValid() ? date : Rec().DateEcriture());
    e.SetMontant(amount);
    e.SetIdEcheance(idEcheance);
    const int32_t pos = m_echeances->Insert();
    if (pos < 0)
        return false;
    m_echeancesDocument.push_back(pos);
    return true;
}

// The traces of the previous document are dropped, so it can no longer be taken back. The entry
// count covers more than one document and is left alone.
void EcrituresTransfert::DebutDocument() {
    m_traces.clear();
    m_echeancesDocument.clear();
    m_solde = ECurrency();
}

void EcrituresTransfert::AnnulerDocument() {
    // The list is filled only by EcrireEcheance, after its test for a missing table, so without
    // one this loop does nothing.
    for (const int32_t pos : m_echeancesDocument)
        m_echeances->DeleteOne(pos);
    // The last write is undone first. For an entry inserted and then merged into, the merge is
    // reversed to the earlier amounts before the insertion is deleted.
    for (auto trace = m_traces.rbegin(); trace != m_traces.rend(); ++trace) {
        if (trace->inserted) {
            // A merge changes no field of the key, so the image kept at insertion still finds the
            // entry in the index.
            if (Supprimer(trace->before.data(), trace->pos))
                --m_nbEcritures;
            continue;
        }
        // The image is laid in the buffer for the Insert branch, then again after a successful
        // RePos, which loads the current record over it.
        std::memcpy(m_entries.GetBuffer(), trace->before.data(), trace->before.size());
        if (m_entries.RePos(trace->pos) >= 0) {
            std::memcpy(m_entries.GetBuffer(), trace->before.data(), trace->before.size());
            m_entries.Update(trace->pos);
        } else if (const int32_t pos = m_entries.Insert(); pos >= 0) {
            ++m_nbEcritures;
            Indexer(trace->before.data(), pos);
        }
    }
    // Clearing the traces and the balance makes a second call harmless: there is nothing left to
    // undo.
    DebutDocument();
}

} // namespace tx::accounting

// The due-date control's run over the documents and its logs (see ControleEcheances.h).
#include "upgrade/ControleEcheances.h"

#include "core/AppServices.h"
#include "core/Chaine.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "documents/GenerationEcheances.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "upgrade/AnalyseEcheances.h"
#include "upgrade/RecalculRun.h"
#include "upgrade/StepSupport.h"

#include <filesystem>
#include <fstream>
#include <vector>

using tx::documents::IsCoteFournisseur;

namespace tx::upgrade {

namespace {

using tx::montants::Arrondi;
using tx::rec::GEcheance;
using tx::rec::Paiement;

constexpr int kFormatDateControle = 229;

// A log of the control: text lines ended by CR LF, bytes as the program holds its texts.
class JournalControle {
public:
    // Opening truncates, so the log of an earlier run in the same folder is replaced. Binary mode
    // leaves the line ends to Ecrit, with no translation by the stream.
    JournalControle(const std::string& dossier, const char* nom)
        : m_file(std::filesystem::path(dossier) / nom, std::ios::binary | std::ios::trunc) {}
    bool Ouvert() const { return m_file.is_open(); }
    // Callers end their lines with "\n" alone and the carriage return is added here; a text that
    // already held "\r\n" would come out as CR CR LF.
    void Ecrit(const Chaine& texte) {
        for (const char c : std::string_view(texte.c_str())) {
            if (c == '\n')
                m_file.put('\r');
            m_file.put(c);
        }
    }
    void Vide() { m_file.flush(); }

private:
    std::ofstream m_file;
};

// Runs the control one document at a time. Execute hands each position to Piece, which loads the
// due dates, then the payments, and sends the document down one of three paths: kept, made again
// (Regenere) or analysed (Analyse). The vectors describe the current document only, and the later
// steps write to the tables from the positions they hold. A method returning false stops the whole
// run; the counters in m_b are only ever added to.
class ControleRun {
public:
    // The two logs and the figures are held by reference, so they must outlive the run.
    ControleRun(IProgressDlg* progress, JournalControle& journal, JournalControle& detail,
                ControleEcheancesBilan& bilan)
        : m_progress(progress), m_journal(journal), m_detail(detail), m_b(bilan) {
        m_echeances.SetReadLinks(false);
        m_paiements.SetReadLinks(false);
        m_liens.SetReadLinks(false);
    }

    bool Execute() {
        // The literals are cut after an accented byte when the next letter is a hexadecimal digit:
        // a \x escape takes in all the digits that follow, so "\xE8" and "ce" written together
        // would be read as one escape too large for a char. Keep the cuts when changing a text.
        m_journal.Ecrit("Pi\xE8"
                        "ce\tDate\tTotal Pi\xE8"
                        "ce\tTotal Paiements\tTotal r\xE9gl\xE9\t"
                        "Total \xE9"
                        "ch\xE9"
                        "ances\tNb Ech\xE9"
                        "ances\tNb Paiements\tBilan\t"
                        "Ech\xE9"
                        "ances supprim\xE9"
                        "es\tEch\xE9"
                        "ances restantes\n");
        // The detail log has the eight columns that Ligne fills; the journal adds three for the
        // verdict and the counts of due dates.
        m_detail.Ecrit("Pi\xE8"
                       "ce\tDate\tTotal Pi\xE8"
                       "ce\tTotal Paiements\tTotal r\xE9gl\xE9\t"
                       "Total \xE9"
                       "ch\xE9"
                       "ances\tNb Ech\xE9"
                       "ances\tNb Paiements\n");
        WalkWholeTable(m_pieces, 0);
        // The positions are gathered before the first document is handled, so the updates made
        // along the way cannot disturb the walk.
        const std::vector<int32_t> positions = PositionsOf(m_pieces);
        if (m_progress != nullptr) {
            m_progress->SetPos(0);
            m_progress->ShowProgressBar(true, int(positions.size()));
        }
        // The first failure ends the run without the closing figures, which are written only once
        // every document has passed.
        for (const int32_t pos : positions)
            if (!Piece(pos))
                return false;
        Resume();
        return true;
    }

private:
    // Takes the cases from cheapest to dearest: payments are read only when there are two due
    // dates or more, links only when the analysis is needed. False means a read or write failed,
    // not that the document is wrong.
    bool Piece(int32_t pos) {
        if (m_pieces.RePos(pos) < 0)
            return false;
        const tx::rec::Piece p = m_pieces.Rec();
        m_titre = m_pieces.GetTitre(false);
        m_date = EDate(p.DatePiece()).DateToString(kFormatDateControle);
        if (m_progress != nullptr) {
            m_progress->SetTexts(m_titre.c_str(),
                                 Chaine()
                                     .Format("%s (%ld vs %ld)", m_date.c_str(),
                                             long(m_b.piecesEchec), long(m_b.piecesSucces))
                                     .c_str());
            m_progress->StepIt();
        }
        ChiffresPiece c;
        // The amount the due dates must make is the net with tax less the deposits already
        // invoiced: 1200.00 with 200.00 of deposits leaves 1000.00.
        c.total = Arrondi(p.NetTTC() - p.AcomptesFactures());
        c.netAPayer = Arrondi(p.NetAPayer());
        c.devise = std::string(p.CodeDevise());
        c.modeRegl = std::string(p.CodeModeRegl());
        LitEcheances(c);
        if (m_e.empty()) {
            ++m_b.piecesSansEcheance;
            return true;
        }
        // A lone due date is kept whatever its amount, and its empty codes are not filled.
        if (m_e.size() == 1) {
            ++m_b.piecesConservees;
            ++m_b.echeancesConservees;
            return true;
        }
        Chaine messages;
        const bool depointes = LitPaiements(c, messages);
        // Both figures have been through Arrondi, which is what lets them be compared exactly.
        // With a total of 1000.00 and unpointed payments of 600.00 and 400.00, the due dates are
        // made again; with payments of 600.00 alone, the document goes on to the tests below.
        if (depointes && c.paiements == c.total)
            return Regenere(c);
        // A document found right gets no row in either log; only its codes may be written.
        if (EcheancesConformes(c, m_e, m_p, depointes)) {
            CompleteCodes(c, m_e, m_p);
            if (!EcritCodes())
                return false;
            ++m_b.piecesConservees;
            m_b.echeancesConservees += int32_t(m_e.size());
            return true;
        }
        // What LitPaiements reported goes along, so that it reaches the document's row in the
        // journal.
        return Analyse(c, std::move(messages));
    }

    // Loads the due dates into m_e and sets the two sums drawn from them. It must come before
    // LitPaiements, which looks in m_e for a pointed due date.
    void LitEcheances(ChiffresPiece& c) {
        m_e.clear();
        m_echeances.SetCurKey(0);
        m_pieces.SetKeyRangeEcheances(m_echeances);
        double total = 0, regle = 0;
        // Taken once, before the walk: the record reads the table's current row, so its getters
        // follow each GetNext.
        const GEcheance r = m_echeances.Rec();
        for (int32_t pos = m_echeances.GetFirst(); pos >= 0; pos = m_echeances.GetNext()) {
            EcheanceControle e;
            e.position = pos;
            e.lettrage = r.NumLettrage();
            e.montant = Arrondi(r.Montant());
            e.regle = Arrondi(r.Regle());
            e.date = r.DateEcheance();
            e.modeRegl = std::string(r.CodeModeRegl());
            e.ordre = r.Ordre();
            e.ligne = r.NumEcheance();
            e.devise = std::string(r.DeviseReglement());
            e.deviseRef = std::string(r.CodeDevise());
            total += e.montant;
            regle += e.regle;
            m_e.push_back(std::move(e));
        }
        // The sum of rounded amounts is rounded again because adding doubles leaves a residue:
        // 0.10 + 0.20 gives slightly more than 0.30, which would spoil an exact comparison.
        c.echeances = Arrondi(total);
        c.regle = Arrondi(regle);
    }

    // The document's payments; true when one carries a matching number while none of its due
    // dates is pointed (each such payment is reported).
    bool LitPaiements(ChiffresPiece& c, Chaine& messages) {
        m_p.clear();
        m_paiements.SetCurKey(0);
        m_pieces.SetKeyRangePaiements(&m_paiements);
        // One pointed due date is enough to silence the report for all the payments, whatever
        // their matching numbers.
        bool pointee = false;
        for (const EcheanceControle& e : m_e)
            pointee = pointee || e.lettrage != 0;
        bool depointes = false;
        double total = 0;
        const Paiement r(m_paiements.GetBuffer());
        for (int32_t pos = m_paiements.GetFirst(); pos >= 0; pos = m_paiements.GetNext()) {
            PaiementControle p;
            p.lettrage = r.NumLettrage();
            p.montant = Arrondi(r.Montant());
            p.modeRegl = std::string(r.CodeModeRegl());
            p.ordre = r.Ordre();
            p.numero = r.NumPaiement();
            p.devise = std::string(r.CodeDevise());
            p.deviseRef = std::string(r.CodeDeviseRef());
            // With due dates numbered 0 and 0 and payments numbered 5 and 0, the first payment is
            // reported and the result is true. If a due date carried 7, neither payment would be
            // reported.
            if (p.lettrage != 0 && !pointee) {
                // The closing tab gives each message its own column, since they are appended one
                // after another at the end of the journal row.
                messages += "Paiement d\xE9point\xE9 (aucune \xE9"
                            "ch\xE9"
                            "ance point\xE9"
                            "e)\t";
                ++m_b.paiementsDepointes;
                depointes = true;
            }
            total += p.montant;
            m_p.push_back(std::move(p));
        }
        c.paiements = Arrondi(total);
        return depointes;
    }

    // The eight leading columns, in the order of the headings and without a line end, which the
    // caller adds. Title and date are those Piece set for the current document.
    Chaine Ligne(const ChiffresPiece& c) const {
        return Chaine().Format("%s\t%s\t%0.2f\t%0.2f\t%0.2f\t%0.2f\t%d\t%d", m_titre.c_str(),
                               m_date.c_str(), c.total, c.paiements, c.regle, c.echeances,
                               int(m_e.size()), int(m_p.size()));
    }

    // None of the due dates is pointed while the payments make the total: one linked due date
    // per payment in their place.
    bool Regenere(const ChiffresPiece& c) {
        // The document is updated only if the due dates could be generated.
        if (!tx::documents::GenereEcheancesReglements(m_pieces, true, false) ||
            !Written(m_pieces.Update(m_pieces.GetCurrent())))
            return false;
        // m_e still holds the due dates read before the generation, so this adds the number of old
        // ones, and the row below shows their figures too.
        m_b.echeancesCorrigees += int32_t(m_e.size());
        ++m_b.piecesRegenerees;
        m_detail.Ecrit(Ligne(c) + Chaine().Format("\tEch\xE9"
                                                  "ances enti\xE8rement reg\xE9n\xE9"
                                                  "r\xE9"
                                                  "es, selon les %d paiements.\n",
                                                  int(m_p.size())));
        return true;
    }

    // The codes of every due date marked changed, written at its position.
    bool EcritCodes() {
        // Works from the flags CompleteCodes or AnalyseEcheances left in m_e. An unmarked due date
        // costs no access to the table.
        for (const EcheanceControle& e : m_e) {
            if (!e.modifiee)
                continue;
            // The row must be made current first, because the setters below change the table's
            // current record and Update writes that whole record back.
            if (m_echeances.RePos(e.position) < 0)
                return false;
            GEcheance r = m_echeances.Rec();
            // All three codes are set even if one alone changed; the others still hold the value
            // read from the record.
            r.SetDeviseReglement(e.devise);
            r.SetCodeDevise(e.deviseRef);
            r.SetCodeModeRegl(e.modeRegl);
            if (!Written(m_echeances.Update(e.position)))
                return false;
            ++m_b.echeancesCorrigees;
        }
        return true;
    }

    // Loads the links of the document, found by side, third party, prefix and number. They start
    // unmarked, and the analysis sets `supprime` on those to remove.
    void LitLiens(const tx::rec::Piece& p) {
        m_l.clear();
        const uint8_t cote = IsCoteFournisseur(int8_t(p.TypePiece())) ? 2 : 0;
        const std::string prefixe(p.Prefixe());
        // The key's prefix is exactly four bytes, padded with zeros and without a terminator: "AB"
        // gives A, B, 0, 0, and a longer prefix is cut at four.
        char cle[4] = {};
        prefixe.copy(cle, sizeof cle);
        const tx::rec::EchLink r = m_liens.Rec();
        for (int32_t pos = m_liens.SetRangePiece(cote, p.CodeTiers(), cle, p.Numero()); pos >= 0;
             pos = m_liens.GetNext())
            m_l.push_back({pos, r.NumPaiement(), r.Ordre(), r.NumEcheance(), r.OrdreEcheance()});
    }

    // AnalyseEcheances decides in memory, on m_e and m_l; everything it decided is then written
    // here. Links and codes are written before the verdict is looked at, so they are applied on
    // failure as well, while due dates are deleted only on success.
    bool Analyse(const ChiffresPiece& c, Chaine messages) {
        LitLiens(m_pieces.Rec());
        const VerdictEcheances v = AnalyseEcheances(c, m_e, m_p, m_l, std::move(messages));
        m_b.liensConserves += v.liensConserves;
        for (const LienControle& l : m_l) {
            if (!l.supprime)
                continue;
            if (!m_liens.DeleteOne(l.position))
                return false;
            ++m_b.liensSupprimes;
        }
        // The codes go first: Regroupe then reads the first due date again and changes its amounts
        // alone, so the codes just written are kept.
        if (!EcritCodes() || (v.regroupees && !Regroupe(c.total)))
            return false;
        int supprimees = 0;
        // Of three due dates with one validated, two are deleted and the row ends its counts with
        // 2 and 1. On failure it shows 0 deleted and all of them remaining.
        if (v.succes) {
            ++m_b.piecesSucces;
            for (const EcheanceControle& e : m_e) {
                if (e.validee) {
                    ++m_b.echeancesConservees;
                } else if (m_echeances.DeleteOne(e.position)) {
                    ++m_b.echeancesSupprimees;
                    ++supprimees;
                } else {
                    return false;
                }
            }
        } else {
            ++m_b.piecesEchec;
            Detaille(c);
        }
        // No tab is put between the verdict and the counts, so `bilan` has to end with its own for
        // the columns to line up with the headings. The first eight columns show the figures as
        // read, before any merge or deletion.
        m_journal.Ecrit(Ligne(c) + "\t" + v.bilan +
                        Chaine().Format("%d\t%d\t", supprimees, int(m_e.size()) - supprimees) +
                        v.messages + "\n");
        return true;
    }

    // The first due date takes the whole total.
    bool Regroupe(double total) {
        if (m_echeances.RePos(m_e.front().position) < 0)
            return false;
        GEcheance r = m_echeances.Rec();
        r.SetMontant(total);
        r.SetMontantDevise(total);
        if (!Written(m_echeances.Update(m_e.front().position)))
            return false;
        ++m_b.echeancesCorrigees;
        return true;
    }

    // A document left unchanged: its payments and due dates as the analysis saw them.
    void Detaille(const ChiffresPiece& c) {
        Chaine texte = Ligne(c) + "\tPaiements:";
        for (const PaiementControle& p : m_p)
            texte +=
                Chaine().Format("\t%0.2f (%d %s)", p.montant, int(p.lettrage), p.modeRegl.c_str());
        texte += "\n\tEch\xE9"
                 "ances:";
        for (const EcheanceControle& e : m_e) {
            texte += "\t";
            // The mark tells how far the analysis got: '+' validated, '-' excluded, '*' both, none
            // if neither. An excluded due date of 50.00, matching number 3, settled for 20.00 with
            // code "CB", reads "(-)50.00 (3 20.00: CB)".
            if (e.exclue || e.validee)
                texte += Chaine().Format("(%c)", e.exclue && e.validee ? '*'
                                                 : e.exclue            ? '-'
                                                                       : '+');
            texte += Chaine().Format("%0.2f (%d %0.2f: %s)", e.montant, int(e.lettrage), e.regle,
                                     e.modeRegl.c_str());
            ++m_b.echeancesIgnorees;
        }
        m_detail.Ecrit(texte + "\n\n");
        // Flushed after each document, so the entries already made are not left in the stream's
        // buffer if the program stops abruptly.
        m_detail.Vide();
    }

    // Writes the closing figures below the journal's rows, as one text. Totals are not counted
    // apart but added up from their categories, so a new category has to be added to its sum as
    // well.
    void Resume() {
        const ControleEcheancesBilan& b = m_b;
        Chaine t;
        t.Format("\n\n\nNombre d'\xE9"
                 "ch\xE9"
                 "ance initial:\t%ld\n",
                 long(b.echeancesConservees + b.echeancesIgnorees + b.echeancesSupprimees));
        t += Chaine().Format("\tEch\xE9"
                             "ance ignor\xE9"
                             "es (non valid\xE9"
                             "es):\t%ld\n",
                             long(b.echeancesIgnorees));
        t += Chaine().Format("\tEch\xE9"
                             "ance conserv\xE9"
                             "es (%ld valid\xE9"
                             "es et %ld "
                             "corrig\xE9"
                             "es):\t%ld\n",
                             long(b.echeancesConservees - b.echeancesCorrigees),
                             long(b.echeancesCorrigees), long(b.echeancesConservees));
        t += Chaine().Format("\tEch\xE9"
                             "ance supprim\xE9"
                             "es:\t%ld\n",
                             long(b.echeancesSupprimees));
        t += Chaine().Format(
            "\nNombre de pi\xE8"
            "ces total:\t%ld\n",
            long(b.piecesSansEcheance + b.piecesConservees + b.piecesSucces + b.piecesEchec));
        t += Chaine().Format("\tPi\xE8"
                             "ces ignor\xE9"
                             "es (sans \xE9"
                             "ch\xE9"
                             "ances):\t%ld\n",
                             long(b.piecesSansEcheance));
        t += Chaine().Format("\tPi\xE8"
                             "ces conserv\xE9"
                             "es (une seule \xE9"
                             "ch\xE9"
                             "ance ou "
                             "correspondant aux paiements):\t%ld\n",
                             long(b.piecesConservees));
        t += Chaine().Format("\tPi\xE8"
                             "ces trait\xE9"
                             "es avec succ\xE8s (\xE9"
                             "ch\xE9"
                             "ances "
                             "en trop supprim\xE9"
                             "es):\t%ld\n",
                             long(b.piecesSucces));
        t += Chaine().Format("\tPi\xE8"
                             "ces trait\xE9"
                             "es sans succ\xE8s (\xE9"
                             "ch\xE9"
                             "ances "
                             "inchang\xE9"
                             "es):\t%ld\n",
                             long(b.piecesEchec));
        // Links are read only for documents that reach Analyse, so those of the other documents
        // are not in these counts.
        t += Chaine().Format("\nLiens \xE9"
                             "ch\xE9"
                             "ances/paiements:\t%ld\n",
                             long(b.liensConserves + b.liensSupprimes));
        t += Chaine().Format("\tLiens \xE9"
                             "ch\xE9"
                             "ances/paiements conserv\xE9s:\t%ld\n",
                             long(b.liensConserves));
        t += Chaine().Format("\tLiens \xE9"
                             "ch\xE9"
                             "ances/paiements supprim\xE9s:\t%ld\n",
                             long(b.liensSupprimes));
        t += Chaine().Format("\tPaiements d\xE9point\xE9s:\t%ld\n", long(b.paiementsDepointes));
        t += Chaine().Format("\tPi\xE8"
                             "ces dont les \xE9"
                             "ch\xE9"
                             "ances ont \xE9t\xE9 "
                             "enti\xE8rement reg\xE9n\xE9r\xE9"
                             "es:\t%ld\n",
                             long(b.piecesRegenerees));
        m_journal.Ecrit(t);
    }

    IProgressDlg* m_progress;
    JournalControle& m_journal;
    JournalControle& m_detail;
    ControleEcheancesBilan& m_b;
    CPiece m_pieces;
    CGEcheance m_echeances;
    GDataTable m_paiements{int(Paiement::kTable)};
    CEchLink m_liens;
    // Set by Piece for the current document, and used by the progress window and by Ligne.
    Chaine m_titre, m_date;
    // Each vector is cleared only by its own loading method. For a document that ends early, m_p
    // and m_l therefore still hold an earlier document's rows and must not be read.
    std::vector<EcheanceControle> m_e;
    std::vector<PaiementControle> m_p;
    std::vector<LienControle> m_l;
};

} // namespace

bool ControleEcheances(IProgressDlg* progress, const std::string& dossier,
                       ControleEcheancesBilan& bilan) {
    // The run only adds to the figures, so a structure used before has to start again from zero.
    bilan = ControleEcheancesBilan();
    JournalControle journal(dossier, "Echeancesv12.log");
    JournalControle detail(dossier, "Echeancesv12_detail.log");
    // Both logs are tested before the run starts, so that a log that cannot be opened leaves the
    // documents untouched.
    if (!journal.Ouvert() || !detail.Ouvert())
        return false;
    // A named object, so that it lives until Execute has returned; an unnamed temporary would be
    // destroyed before the run began.
    DrapeauRecalcul drapeau;
    return ControleRun(progress, journal, detail, bilan).Execute();
}

} // namespace tx::upgrade

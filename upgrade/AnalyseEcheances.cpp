// The due-date control's decisions over one document (see AnalyseEcheances.h).
#include "upgrade/AnalyseEcheances.h"

#include "tables/base/ArrondiMontant.h"

#include <cmath>

namespace tx::upgrade {

namespace {

using tx::montants::Arrondi;

// Decides which due dates of a document are kept (validee) and which are dropped (exclue), and
// reports the outcome in a verdict. Conclut runs the steps in a fixed order, each working on the
// flags and the remainder m_reste left by those before it, until one settles the matter. Due dates
// and links are changed in place in the caller's lists, while payments are only read.
// CompleteCodes and EcheancesConformes work outside that sequence and leave both flags alone.
constexpr double kCentime = 0.01;

// The bound is strict and ignores the sign: 0.004 and -0.004 count as zero, 0.02 does not.
bool NulAuCentime(double a) {
    return std::fabs(a) < kCentime;
}

// Returns the first match as a pointer into the caller's vector, valid only while that vector is
// unchanged, or null when no payment bears the number.
const PaiementControle* PaiementDeLettrage(const std::vector<PaiementControle>& paiements,
                                           int32_t lettrage) {
    for (const PaiementControle& p : paiements)
        if (p.lettrage == lettrage)
            return &p;
    return nullptr;
}

// Gives `code` the value `valeur` when it differs; true when it changed.
bool RemplaceCode(std::string& code, const std::string& valeur) {
    if (code == valeur)
        return false;
    code = valeur;
    return true;
}

// Free means not yet decided. Validating or excluding a due date takes it out of reach of the
// steps that ask for a free one.
bool EcheanceLibre(const EcheanceControle& e) {
    return !e.validee && !e.exclue;
}

void ExclutNonValidees(std::vector<EcheanceControle>& echeances) {
    for (EcheanceControle& e : echeances)
        if (!e.validee)
            e.exclue = true;
}

// The analysis's state: the document, its lists, the remainder X and the reports.
class AnalysePiece {
public:
    // Keeps references to the document and its lists, so the object must not outlive them.
    // Messages already gathered by the caller open the verdict's own.
    AnalysePiece(const ChiffresPiece& c, std::vector<EcheanceControle>& echeances,
                 const std::vector<PaiementControle>& paiements, std::vector<LienControle>& liens,
                 Chaine messages)
        : m_c(c), m_echeances(echeances), m_paiements(paiements), m_liens(liens) {
        m_verdict.messages = std::move(messages);
    }

    VerdictEcheances Conclut() {
        // Links come first because the due dates they validate are what ValideJusquAuTotal adds
        // up; that call in turn sets m_reste, on which the passes depend.
        RapprocheLiens();
        if (ValideJusquAuTotal())
            return Corrigees();
        // The passes run from strictest to loosest, and the first success skips the others. What a
        // failing step changed is not undone for the next.
        if (PremierePasse() || SecondePasse() || TroisiemePasse())
            return Corrigees();
        if (Regroupe())
            return Fin(true,
                       "Les \xE9"
                       "ch\xE9"
                       "ances ont \xE9t\xE9 regroup\xE9"
                       "es\t",
                       true);
        // No exclusion of the rest is asked for: PrendNonPointees leaves each due date either
        // validated or excluded.
        if (PrendNonPointees())
            return Fin(true, "OK apr\xE8s prise en compte des \xE9"
                             "ch\xE9"
                             "ances non point\xE9"
                             "es\t");
        // Payments explain the document when they equal its total, or fall short by just the net
        // to pay: total 100, payments 70 and net 30 pass.
        if (NulAuCentime(m_c.total - m_c.paiements) ||
            EgalAuCentime(m_c.total - m_c.paiements, m_c.netAPayer))
            return ParPaiements();
        return SecondePasseFinale();
    }

private:
    VerdictEcheances Corrigees() {
        return Fin(true,
                   "Les \xE9"
                   "ch\xE9"
                   "ances sont corrig\xE9"
                   "es\t",
                   true);
    }

    // With exclutReste, whatever no step validated is dropped before the verdict is returned, so
    // no due date stays undecided.
    VerdictEcheances Fin(bool succes, const Chaine& bilan, bool exclutReste = false) {
        if (exclutReste)
            ExclutNonValidees(m_echeances);
        m_verdict.succes = succes;
        m_verdict.bilan = bilan;
        return m_verdict;
    }

    void Signale(const Chaine& texte) { m_verdict.messages += texte; }

    // A lettrage of 0 stands for not pointed. An empty list also gives true, and then all links
    // are marked deleted.
    bool AucunePointee() const {
        for (const EcheanceControle& e : m_echeances)
            if (e.lettrage != 0)
                return false;
        return true;
    }

    // Each link must name a payment of the document and, through that payment's matching
    // number, one of its due dates; the due date it confirms takes the payment's codes.
    void RapprocheLiens() {
        const bool aucunePointee = AucunePointee();
        for (LienControle& lien : m_liens) {
            if (aucunePointee) {
                Signale("Echlink supprim\xE9 (aucune \xE9"
                        "ch\xE9"
                        "ance point\xE9"
                        "e)\t");
                lien.supprime = true;
                continue;
            }
            const PaiementControle* paiement = nullptr;
            // Number and order together identify a payment; either alone is not enough.
            for (const PaiementControle& p : m_paiements)
                if (p.numero == lien.numPaiement && p.ordre == lien.ordrePaiement) {
                    paiement = &p;
                    break;
                }
            if (paiement == nullptr) {
                Signale(Chaine().Format("Paiement IP=%ld IS=%6f introuvable\t",
                                        long(lien.numPaiement), lien.ordrePaiement));
                lien.supprime = true;
                continue;
            }
            bool trouve = false;
            for (EcheanceControle& e : m_echeances) {
                // Free due dates with the link's line and order compete: the first bearing the
                // payment's lettrage is validated, and the others are excluded whether they come
                // before or after it. A due date validated by an earlier link is no longer free,
                // so a second link to it finds nothing and is deleted.
                if (!EcheanceLibre(e) || e.ligne != lien.numEcheance ||
                    e.ordre != lien.ordreEcheance)
                    continue;
                if (!trouve && e.lettrage == paiement->lettrage) {
                    trouve = true;
                    e.validee = true;
                    bool change = RemplaceCode(e.devise, paiement->devise);
                    // The |= operator evaluates each call; with || a changed first code would keep
                    // the others from being copied.
                    change |= RemplaceCode(e.deviseRef, paiement->deviseRef);
                    change |= RemplaceCode(e.modeRegl, paiement->modeRegl);
                    e.modifiee = e.modifiee || change;
                } else {
                    e.exclue = true;
                }
            }
            if (trouve) {
                ++m_verdict.liensConserves;
            } else {
                Signale(Chaine().Format("Ech\xE9"
                                        "ance IP=%ld IS=%6f Pointage=%d introuvable\t",
                                        long(lien.numEcheance), lien.ordreEcheance,
                                        int(paiement->lettrage)));
                lien.supprime = true;
            }
        }
    }

    // Sums the validated due dates in order; once they make the total, the later ones go.
    bool ValideJusquAuTotal() {
        double somme = 0;
        bool atteint = false;
        for (EcheanceControle& e : m_echeances) {
            // Once the total is met, even due dates confirmed by a link are dropped: with total
            // 100 and validated amounts 60, 40 and 20, the 20 goes.
            if (atteint) {
                e.validee = false;
                e.exclue = true;
            } else if (e.validee) {
                somme = Arrondi(somme + e.montant);
                // Tested only after adding a validated due date, so a document with total 0 and
                // nothing validated does not count as reached.
                atteint = EgalAuCentime(somme, m_c.total);
            }
        }
        // Signed remainder the later passes start from: 100 less 60 validated leaves 40, and it is
        // negative when the validated amounts exceed the total.
        m_reste = Arrondi(m_c.total - somme);
        // The payments are all explained by the validated due dates: no other pointed one can
        // be right.
        if (somme == m_c.paiements)
            for (EcheanceControle& e : m_echeances)
                if (EcheanceLibre(e) && e.lettrage != 0)
                    e.exclue = true;
        return atteint;
    }

    // Validates the first due date passing `critere` and takes it off the remainder.
    template <class Critere> bool ValidePremiere(Critere critere) {
        // List order decides between equal candidates. Clearing exclue matters for TroisiemePasse,
        // whose criterion also accepts excluded due dates.
        for (EcheanceControle& e : m_echeances)
            if (critere(e)) {
                e.validee = true;
                e.exclue = false;
                m_reste = Arrondi(m_reste - e.montant);
                return true;
            }
        return false;
    }

    bool PremierePasse() {
        // Looks for one free due date that fills the gap alone: with 50 remaining, an amount of 50
        // brings the remainder to 0.
        return ValidePremiere([&](const EcheanceControle& e) {
                   return EcheanceLibre(e) && EgalAuCentime(e.montant, m_reste);
               }) &&
               (NulAuCentime(m_reste) || EgalAuCentime(m_reste, m_c.netAPayer));
    }

    bool SecondePasse() {
        // Allows for the net to pay on top of the remainder: with 80 remaining and a net of 20, a
        // due date of 100 is taken and m_reste becomes -20. The match itself is the success, with
        // no test of the remainder afterwards.
        return ValidePremiere([&](const EcheanceControle& e) {
            return EcheanceLibre(e) && EgalAuCentime(e.montant, m_reste + m_c.netAPayer);
        });
    }

    bool TroisiemePasse() {
        // Asks only that the due date is not validated, so one excluded earlier, for instance as a
        // rival under a link, can be brought back if it closes the gap.
        return ValidePremiere([&](const EcheanceControle& e) {
                   return !e.validee && EgalAuCentime(e.montant, m_reste);
               }) &&
               NulAuCentime(m_reste);
    }

    // Instalments of one date, none pointed nor settled, nothing paid: one due date for all.
    bool Regroupe() {
        // These figures are compared exactly, not to the cent, and an empty list has nothing to
        // regroup.
        if (m_c.total != m_c.echeances || m_c.paiements != 0 || m_echeances.empty())
            return false;
        // Comparing neighbours is enough: if each date equals the one before, all are the same.
        for (size_t i = 1; i < m_echeances.size(); ++i) {
            const EcheanceControle& e = m_echeances[i];
            const EcheanceControle& avant = m_echeances[i - 1];
            if (!(e.date == avant.date) || e.lettrage != 0 || avant.lettrage != 0 || e.regle != 0)
                return false;
        }
        for (EcheanceControle& e : m_echeances) {
            // Only the first due date is kept, recognised by its address. The others become free
            // here and are excluded by Fin. No amount is altered: regroupees tells the caller that
            // one due date now stands for all.
            e.validee = &e == &m_echeances.front();
            e.exclue = false;
        }
        m_verdict.regroupees = true;
        return true;
    }

    // The due dates nothing was matched to are taken too (one per line and order).
    bool PrendNonPointees() {
        for (size_t i = 0; i < m_echeances.size(); ++i) {
            EcheanceControle& e = m_echeances[i];
            if (!EcheanceLibre(e))
                continue;
            // Later entries with the same line and order are excluded before the loop reaches
            // them, so their amounts are not taken off the remainder as well. Those already
            // validated are left alone.
            for (size_t j = i + 1; j < m_echeances.size(); ++j) {
                EcheanceControle& autre = m_echeances[j];
                if (!autre.validee && autre.ligne == e.ligne && autre.ordre == e.ordre)
                    autre.exclue = true;
            }
            e.validee = true;
            m_reste -= e.montant;
        }
        // The subtractions above are not rounded one by one, so the result is rounded once before
        // the test.
        m_reste = Arrondi(m_reste);
        return NulAuCentime(m_reste);
    }

    // The payments explain the document: each must be found settled on a due date.
    VerdictEcheances ParPaiements() {
        // Starts again from the payments: validations made so far are withdrawn and those due
        // dates become free, while excluded ones stay out. The remainder therefore restarts from
        // the full total.
        for (EcheanceControle& e : m_echeances)
            if (!e.exclue)
                e.validee = false;
        m_reste = m_c.total;
        for (const PaiementControle& p : m_paiements) {
            // The search compares the settled amount (regle), but ValidePremiere takes the due
            // date's own amount off the remainder. A validated due date is no longer free, so two
            // equal payments need two due dates.
            const bool trouve = ValidePremiere([&](const EcheanceControle& e) {
                return EcheanceLibre(e) && EgalAuCentime(e.regle, p.montant);
            });
            // A payment without a due date only adds a message; the remainder alone decides the
            // verdict.
            if (!trouve)
                Signale(Chaine().Format("Paiement %0.2f non retrouv\xE9 dans les \xE9"
                                        "ch\xE9"
                                        "ances\t",
                                        p.montant));
        }
        // With total 100, net 30 and one payment of 70 found on a due date of 70, the remainder of
        // 30 equals the net and the document passes.
        if (NulAuCentime(m_reste) || EgalAuCentime(m_reste, m_c.netAPayer))
            return Fin(true,
                       "Paiements coh\xE9rents avec pi\xE8"
                       "ce\t",
                       true);
        return Fin(false, Chaine().Format("Erreur r\xE9siduelle en fin de course: %0.2f (malgr\xE9 "
                                          "paiements coh\xE9rents avec pi\xE8"
                                          "ce)\t",
                                          m_reste));
    }

    VerdictEcheances SecondePasseFinale() {
        for (EcheanceControle& e : m_echeances) {
            if (!EcheanceLibre(e))
                continue;
            if (EgalAuCentime(e.montant, m_reste)) {
                e.validee = true;
                m_reste -= e.montant;
            } else {
                e.exclue = true;
            }
        }
        m_reste = Arrondi(m_reste);
        if (NulAuCentime(m_reste))
            return Fin(true, "OK apr\xE8s seconde passe\t");
        // Positive when the payments fall short of the total: 100 less 70 gives 30. The closing
        // message quotes it beside the remainder and the net to pay.
        const double ecart = Arrondi(m_c.total - m_c.paiements);
        if (m_c.netAPayer == m_reste && m_reste == ecart)
            return Fin(true, Chaine().Format("Erreur r\xE9siduelle en fin de course coincide avec "
                                             "Net \xE0 payer et \xE9"
                                             "cart entre paiements et "
                                             "montant pi\xE8"
                                             "ce (%0.2f) => OK\t",
                                             m_reste));
        return Fin(false, Chaine().Format("Erreur r\xE9siduelle en fin de course: %0.2f "
                                          "(paiements en d\xE9"
                                          "calage de %0.2f, Net \xE0 payer "
                                          "pi\xE8"
                                          "ce de %0.2f)\t",
                                          m_reste, ecart, m_c.netAPayer));
    }

    const ChiffresPiece& m_c;
    std::vector<EcheanceControle>& m_echeances;
    const std::vector<PaiementControle>& m_paiements;
    std::vector<LienControle>& m_liens;
    VerdictEcheances m_verdict;
    double m_reste = 0;
};

} // namespace

bool EgalAuCentime(double a, double b) {
    return NulAuCentime(a - b);
}

bool EcheancesConformes(const ChiffresPiece& c, const std::vector<EcheanceControle>& echeances,
                        const std::vector<PaiementControle>& paiements, bool depointes) {
    // Two cases conform. Either payments, due dates and total agree with as many payments as due
    // dates, a case depointes rules out; or the due dates make the total with one more of them
    // than payments, such as 60 and 40 against a single payment of 60.
    const size_t n = echeances.size(), p = paiements.size();
    return (!depointes && c.paiements == c.total && c.paiements == c.echeances && p == n) ||
           (c.echeances == c.total && c.paiements != c.echeances && n == p + 1);
}

void CompleteCodes(const ChiffresPiece& c, std::vector<EcheanceControle>& echeances,
                   const std::vector<PaiementControle>& paiements) {
    for (EcheanceControle& e : echeances) {
        // Only empty codes are filled: from the payment with the same lettrage if there is one,
        // otherwise from the document. Filling from a code that is itself empty does not count as
        // a change, so modifiee stays as it was.
        const PaiementControle* p = PaiementDeLettrage(paiements, e.lettrage);
        bool change = false;
        if (e.devise.empty())
            change |= RemplaceCode(e.devise, p != nullptr ? p->devise : c.devise);
        if (e.deviseRef.empty())
            change |= RemplaceCode(e.deviseRef, p != nullptr ? p->deviseRef : c.devise);
        // A due date neither pointed nor settled has no method to take.
        if (e.modeRegl.empty() && !(e.lettrage == 0 && e.regle == 0))
            change |= RemplaceCode(e.modeRegl, p != nullptr ? p->modeRegl : c.modeRegl);
        e.modifiee = e.modifiee || change;
    }
}

// Flags already set in echeances count: a due date that arrives validated enters the first sum,
// and an excluded one is not free.
VerdictEcheances AnalyseEcheances(const ChiffresPiece& c, std::vector<EcheanceControle>& echeances,
                                  const std::vector<PaiementControle>& paiements,
                                  std::vector<LienControle>& liens, Chaine messages) {
    return AnalysePiece(c, echeances, paiements, liens, std::move(messages)).Conclut();
}

} // namespace tx::upgrade

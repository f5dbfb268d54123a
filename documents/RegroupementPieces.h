// Grouping documents into documents of a later kind: every source of one customer or supplier
// (with the same currency, shipping-cost mode and pricing) becomes one new document. Its lines
// are the sources' lines carried over as a transfer carries them (orders pass on what is left
// to deliver), optionally merged item by item and closed by a subtotal per source; its header
// amounts are the sums of the sources'; the sources' payments move onto it. Each source stays,
// marked carried over into the new document. The whole run is one transaction: a step that
// fails leaves every document, payment and counter as it was.
#pragma once

#include "core/Chaine.h"
#include "documents/CPiece.h"
#include "platform/engine/EDate.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CSociete;
class CWnd;
class IProgressDlg;

namespace tx::documents {

struct OptionsRegroupement {
    uint8_t source = 0;
    uint8_t cible = 0;
    EDate date;                     // the date of the documents generated
    bool fusion = false;            // lines of one item at one price merged
    bool textes = false;            // text lines carried over
    bool sousTotaux = false;        // a subtotal line closes each source's lines
    bool nouvelleLivraison = false; // delivery dates from the generated document's date
    bool origine = false;           // a text line naming each source opens its lines
    bool zerosLivres = false;       // item lines left with nothing to carry are written all
    bool zerosNonLivres = false;    // the same: of items delivered before, or never delivered
    bool texteSource = false;       // the new document's text is its first source's
    bool stockVerifie = false;      // the caller asked about the stock before the run
    const char* operation = "RGP";  // what the new numbers are recorded under
    // Orders delivered in part (by position): the quantity each line (by number) passes on.
    // An order not delivered in full by them stays open, partly delivered.
    std::map<int32_t, std::map<int32_t, double>> quantites;
};

class RegroupementPieces {
public:
    RegroupementPieces(const OptionsRegroupement& options, CWnd* parent, IProgressDlg* progress);
    ~RegroupementPieces();
    RegroupementPieces(const RegroupementPieces&) = delete;
    RegroupementPieces& operator=(const RegroupementPieces&) = delete;

    // Groups the documents `sources` walks (its range and filter set by the caller) in the
    // order of its key 2, so that the documents of one party come together. False when the
    // run stopped with nothing written: the company record or a source held elsewhere, a
    // stock shortage the user stopped at, a numbering refused or a write that failed (said).
    bool Run(CPiece& sources);
    // Groups the documents at `positions` of `documents` (a list's selection, in the order
    // given: one party's documents together), which the caller holds locked already.
    bool RunSelection(CPiece& documents, const std::vector<int32_t>& positions);
    // The positions of the documents generated, in order.
    const std::vector<int32_t>& Generees() const { return m_generees; }

private:
    // What decides that two sources go into one document.
    struct CleGroupe {
        std::string tiers, devise;
        int modePort = 0, tarif = 0;
        bool operator==(const CleGroupe&) const = default;
    };
    CleGroupe Cle(const CPiece& source);
    // The company record held for the run (false, said, when another station holds it), then
    // the stock shortages `verifie` looks for, unless the sources are delivery notes or
    // receipts; then `regroupe`.
    bool Lance(const std::function<bool()>& verifie, const std::function<bool()>& regroupe);
    bool Verrouille(CPiece& sources, std::vector<int32_t>& positions);
    void Deverrouille(CPiece& sources, const std::vector<int32_t>& positions);
    bool Regroupe(CPiece& sources, const std::vector<int32_t>& positions);
    bool Commence(CPiece& source);
    bool AjouteSource(CPiece& source, int32_t pos);
    // `partielle`: the source passes on quantities given line by line; `soldee`: it is left
    // with nothing to deliver.
    void Cumule(const CPiece& source, bool partielle, bool soldee);
    bool FermeBloc();
    bool Termine();
    bool Abandonne();
    bool FusionneArticles();
    bool AjouteSousTotal();
    bool EcritTexte();

    OptionsRegroupement m_options;
    CWnd* m_parent;
    IProgressDlg* m_progress;
    std::unique_ptr<CSociete> m_societe;
    CPiece m_cible;
    CleGroupe m_cle;
    // The line-number count of the whole run, and the payments' matching numbers of the
    // document being made.
    int32_t m_numeros = 1;
    int32_t m_pointage = 11;
    int32_t m_lignesPlacees = 0;
    // The sums of the sources' header amounts and the rates they share; whether a source
    // passed on its rates alone (its amounts were the whole order's).
    std::vector<unsigned char> m_cumul;
    bool m_tauxSeuls = false;
    Chaine m_texte;
    Chaine m_bloc;
    std::vector<int32_t> m_sourcesGroupe;
    std::vector<int32_t> m_generees;
};

} // namespace tx::documents

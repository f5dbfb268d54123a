// Header services of a document: its tax rates taken from the dossier's, whether it may still
// be changed, the statuses of a quote, the options of a new or duplicated document, the total
// of its discounts and the lists of its rates.
#include "documents/CPiece.h"

#include "core/ResourceText.h"
#include "documents/CCalculLigne.h"
#include "documents/DocumentContext.h"
#include "documents/TotauxPrivate.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/company/SocieteOuverte.h"
#include "tables/company/TitresPieces.h"

#include <cstring>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;
using tx::rec::Societe;
namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {
constexpr uint32_t kBloc = 73; // bytes between the dossier's rate blocks of two codes
// The status of a quote. SetEtatDevis moves it forward only: 0 may become 1, 2 or 3, 1 may become
// 2 or 3, and from 2 or 3 it accepts no further change.
enum EtatDevis : uint8_t {
    kDevisNouveau = 0,
    kDevisEnCours = 1,
    kDevisAccepte = 2,
    kDevisRefuse = 3
};

// The dossier's rates, read from the open company record (or the file when none is open).
struct TauxDossier {
    // Indexed by tax code. Slot 0 is loaded too, but the methods below copy codes 1 to 9 only, so
    // a document's own code 0 is left as it stands.
    double tva[10] = {}, tpf[10] = {};
    uint8_t nonFacturee[10] = {}, tpfMontant[10] = {};
};

TauxDossier LireTauxDossier(const Societe& rec) {
    TauxDossier t;
    for (int k = 0; k < 10; ++k) {
        // The offsets used below are those of code 0. Code k lies k * 73 bytes further, so the
        // rate of code 2 is read 146 bytes after that of code 0.
        const unsigned char* b = rec.Data() + kBloc * uint32_t(k);
        // Copied byte by byte because a stride of 73 leaves most of these doubles unaligned.
        std::memcpy(&t.tva[k], b + Societe::kTauxTva0Offset, sizeof(double));
        std::memcpy(&t.tpf[k], b + Societe::kTauxTpf0Offset, sizeof(double));
        t.nonFacturee[k] = b[Societe::kFlagTva0Offset];
        t.tpfMontant[k] = b[Societe::kTpfMontant0Offset];
    }
    return t;
}

} // namespace

// Overwrites codes 1 to 9 without looking at what the document holds: a rate of 0 in the dossier
// also erases the document's. CompleteTauxTVATPF is the variant that keeps existing rates.
void CPiece::CopyTauxTVATPF() {
    Piece piece = Rec();
    AvecSociete([&](const Societe& s) {
        const TauxDossier t = LireTauxDossier(s);
        for (int k = 1; k < 10; ++k) {
            piece.SetTauxTVA(k, t.tva[k]);
            piece.SetTVANonFacturee(k, t.nonFacturee[k]);
            piece.SetTauxTPF(k, t.tpf[k]);
            piece.SetTPFForfaitaire(k, t.tpfMontant[k]);
        }
    });
}

void CPiece::CompleteTauxTVATPF() {
    Piece piece = Rec();
    AvecSociete([&](const Societe& s) {
        const TauxDossier t = LireTauxDossier(s);
        for (int k = 1; k < 10; ++k) {
            // The flag is written only together with its rate, so a rate the document keeps also
            // keeps its own flag. With 20 in the document and 10 in the dossier, nothing changes
            // for this code.
            if (piece.TauxTVA(k) == 0.0 && t.tva[k] != 0.0) {
                piece.SetTauxTVA(k, t.tva[k]);
                piece.SetTVANonFacturee(k, t.nonFacturee[k]);
            }
            if (piece.TauxTPF(k) == 0.0 && t.tpf[k] != 0.0) {
                piece.SetTauxTPF(k, t.tpf[k]);
                piece.SetTPFForfaitaire(k, t.tpfMontant[k]);
            }
        }
    });
}

void CPiece::CompleteTauxCodes(int codeTVA, int codeTPF) {
    Piece piece = Rec();
    // The range tests come first, so a code of 0 or 10 is never used as an index. Only a code
    // whose rate is still 0 in the document counts as missing, and the company is not consulted
    // when neither is.
    const bool tva = codeTVA > 0 && codeTVA < 10 && piece.TauxTVA(codeTVA) == 0.0;
    const bool tpf = codeTPF > 0 && codeTPF < 10 && piece.TauxTPF(codeTPF) == 0.0;
    if (!tva && !tpf)
        return;
    AvecSociete([&](const Societe& s) {
        const TauxDossier t = LireTauxDossier(s);
        if (tva) {
            piece.SetTauxTVA(codeTVA, t.tva[codeTVA]);
            piece.SetTVANonFacturee(codeTVA, t.nonFacturee[codeTVA]);
        }
        if (tpf) {
            piece.SetTauxTPF(codeTPF, t.tpf[codeTPF]);
            piece.SetTPFForfaitaire(codeTPF, t.tpfMontant[codeTPF]);
        }
    });
}

// Looks for each dossier rate by value, not by code: 5.5 under code 3 of the dossier counts as
// present if the document has 5.5 under code 1. A rate whose slot is taken makes the result false,
// but the remaining codes are still handled.
bool CPiece::CompleteTauxTVA() {
    Piece piece = Rec();
    bool ok = true;
    AvecSociete([&](const Societe& s) {
        const TauxDossier t = LireTauxDossier(s);
        for (int q = 1; q < 10; ++q) {
            bool present = false;
            // The comparison is exact and sees the rates added earlier in the loop. If the dossier
            // has 20 under codes 1 and 4 and the document lacks it, code 1 receives it and code 4
            // then finds it present.
            for (int k = 1; k < 10 && !present; ++k)
                present = piece.TauxTVA(k) == t.tva[q];
            if (present)
                continue;
            // A missing rate takes the slot of its own code, which must still be free.
            if (piece.TauxTVA(q) != 0.0) {
                ok = false;
                continue;
            }
            piece.SetTauxTVA(q, t.tva[q]);
            piece.SetTVANonFacturee(q, t.nonFacturee[q]);
        }
    });
    return ok;
}

// Not a plain getter: the title it builds is also stored in the record's title field, and so it is
// when called through GetTitreTexte.
Chaine CPiece::GetTitre(bool creation) {
    Piece piece = Rec();
    const Chaine titre = tx::pieces::TitrePiece(piece.TypePiece(), piece.Prefixe(), piece.Numero(),
                                                piece.TotalHT(), creation);
    piece.SetTitre(titre.c_str());
    return titre;
}

Chaine CPiece::GetTitreTexte() {
    Chaine titre = GetTitre(false);
    // Only the returned copy is collapsed; the record keeps the title with its runs of spaces.
    titre.CollapseRuns(' ');
    return titre;
}

bool CPiece::IsModifiable() const {
    const Piece piece = Rec();
    const int kind = piece.TypePiece();
    // Validation blocks invoices only, whereas a non-zero transfer state blocks a document of any
    // kind.
    if ((kind == kFacture && piece.Validee() != 0) || piece.EtatTransfert() != 0)
        return false;
    if (kind != kDevis)
        return true;
    if (piece.EtatDevis() == kDevisAccepte || piece.EtatDevis() == kDevisRefuse)
        return false;
    // Only a quote in progress depends on the company's setting; a new one can be changed whatever
    // that setting says.
    if (piece.EtatDevis() != kDevisEnCours)
        return true;
    // Starts at false, so the quote stays locked if the lambda is not run.
    bool modifiable = false;
    AvecSociete([&](const Societe& s) { modifiable = s.DevisModifiables() != 0; });
    return modifiable;
}

bool CPiece::SetEtatDevis(uint8_t etat) {
    Piece piece = Rec();
    if (piece.TypePiece() != kDevis)
        return false;
    const uint8_t actuel = piece.EtatDevis();
    // Asking for the status the quote already has is refused as well: 1 to 1 gives false, as do 2
    // to 3 and any return to 0.
    const bool accepte = (etat == kDevisEnCours && actuel == kDevisNouveau) ||
                         ((etat == kDevisAccepte || etat == kDevisRefuse) &&
                          (actuel == kDevisNouveau || actuel == kDevisEnCours));
    if (accepte)
        piece.SetEtatDevis(etat);
    return accepte;
}

bool CPiece::SetEtatDevisCommentaire(uint8_t etat, std::string_view commentaire) {
    if (!SetEtatDevis(etat))
        return false;
    // One byte of the field is left for the terminating zero. The comment is written only after
    // the status was accepted, so a refused change leaves the old one in place.
    Rec().SetCommentaireEtatDevis(commentaire.substr(0, Piece::kCommentaireEtatDevisWidth - 1));
    return true;
}

void CPiece::InitOptionsEco() {
    Piece piece = Rec();
    const bool fournisseur = piece.TypePiece() < kDevis;
    // These zeros are what the document gets if the company's defaults are not read.
    uint8_t deee = 0, eco = 0;
    AvecSociete([&](const Societe& s) {
        deee = fournisseur ? s.DefautPiecesAutres() : s.DefautPiecesClient();
        eco = s.DefautBooleenClient() != 0 ? 1 : 0;
    });
    piece.SetDEEEHorsNet(deee);
    // Kinds below kDevis take 0xFF here whatever the company's setting, so this field must not be
    // read as a plain 0 or 1.
    piece.SetEcoMobilierHorsNet(fournisseur ? 0xFF : eco);
}

// Clears the transfer, validation, print and copy marks in the buffer, without saving. As
// validation and transfer state return to 0, IsModifiable no longer refuses the document on their
// account.
void CPiece::ResetEtatPiece() {
    Piece piece = Rec();
    // Nine bytes is the size of a document key: 1 for the type, 4 for the prefix and 4 for the
    // number.
    std::memset(GetBuffer() + Piece::kTypePieceSuiteOffset, 0, 9);
    piece.SetEtatTransfert(0);
    piece.SetValidee(0);
    piece.SetEtatCopie1(0);
    piece.SetEtatTransfertSuite(0);
    piece.SetImprime(0);
    piece.SetEtatTransfertSuite2(0);
    piece.SetPartiellementLivre(0);
    piece.SetEcheancesFigees(0);
    piece.SetEtatCopie2(0);
    piece.SetEtatCopie3(0);
    piece.SetRefExterne1(0);
    piece.SetRefExterne2(0);
    std::memset(GetBuffer() + Piece::kEtatsCopieOffset, 0, Piece::kEtatsCopieWidth);
    // Unlike the marks above, these two options restart at 1.
    piece.SetDEEEParCodeTVA(1);
    piece.SetEcoMobilierParCodeTVA(1);
}

// Adds the discounts computed by m_totaux to those of the document's lines, and stores the two
// totals, before and including tax, in the header.
void CPiece::CalcTotalRemises() {
    Piece piece = Rec();
    SetKeyRangeLignes(false);
    double ht = m_totaux->CalcRemise(true, true) + m_totaux->CalcRemiseSupp();
    double ttc = m_totaux->CalcRemiseTTC(false);
    CLigne& lignes = *m_lignes;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        const Ligne line = lignes.Rec();
        if (line.TauxRemise() == 0.0)
            continue;
        // Recomputes the discount amounts in the line buffer, which the two reads below then take.
        // The line is not updated in the table.
        CCalculLigne(lignes.GetBuffer(), GetBuffer()).CalcRemiseUnitaire(0.0, false);
        ht += line.RemiseHT();
        ttc += line.RemiseTTC();
    }
    // Rounded once, after the sum: with two decimals, three discounts of 0.004 give 0.01, where
    // rounding each one would give 0.
    piece.SetTotalRemises(RoundedMontant(ht));
    piece.SetTotalRemisesTTC(RoundedMontant(ttc));
}

// Mode 0 lists the VAT rates, any other mode the TPF rates; mode 1 also adds the currency symbol
// to flat amounts. Each item carries its tax code as value, because skipped zero rates make its
// position in the list differ from the code.
void CPiece::FillComboTaux(ChoiceList& list, int mode) const {
    const Piece piece = Rec();
    const Precisions& p = Prec();
    list.Clear();
    list.AddItem(ResourceText(ids::kTauxExonere), 0);
    Chaine symbole;
    if (mode == 1) {
        const Chaine dossier = DocumentContext::Get().dossierCurrency;
        for (const InfoDevise& devise : AppTables::Get().ListeDevises)
            if (devise.code == dossier)
                symbole = devise.symbole;
    }
    for (int i = 1; i < 10; ++i) {
        const double taux = mode == 0 ? piece.TauxTVA(i) : piece.TauxTPF(i);
        if (taux == 0.0)
            continue;
        if (mode == 0) {
            list.AddItem(Chaine().Format("%6.*f", p.taxes, taux), i);
        } else if (piece.TPFForfaitaire(i) != 0) {
            // A flat TPF is held in hundredths: 250 is shown as 2.50 when p.poids is 2.
            Chaine texte = Chaine().Format("%6.*f", p.poids, Rounded(taux / 100.0, p.poids));
            if (!symbole.IsEmpty())
                texte += Chaine(" ") + symbole;
            list.AddItem(texte, i);
        } else {
            list.AddItem(Chaine().Format("%6.*f %%", p.taxes, taux), i);
        }
    }
}

// The periodic invoices card: the line into the working copy, and the copy into the dossier.
#include "doclists/periodic/FacturesPeriodiquesView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "documents/CPiece.h"
#include "platform/engine/EDataTable.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/company/PieceKey.h"
#include "tables/parties/PartyKeys.h"
#include "windows/controls/ProgressDialogs.h"

#include <algorithm>
#include <cstring>
#include <vector>

using tx::documents::NommePiece;

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::rec::FactPeriode;

namespace {

constexpr uint8_t kTiersClientSave = 0;
constexpr int kFamilleKeySave = 4;
constexpr int kFamilleWidthSave = 7;

// The model document of a line exists.
bool ModeleExiste(const FactPeriode& r) {
    if (!NommePiece(r.TypePiece(), r.PiecePrefixe(), r.PieceNumero()))
        return false;
    sPieceKey key;
    key.type = int8_t(r.TypePiece());
    std::memcpy(key.prefixe, r.Data() + FactPeriode::kPiecePrefixeOffset, sizeof key.prefixe);
    key.numero = r.PieceNumero();
    return CPiece().GetEqualPiece(key) >= 0;
}

// Sets a customer's periodic-invoicing flag at `pos`; false when it cannot be written.
bool EcritIndicateurClient(GDataTable& customers, int32_t pos, bool on) {
    if (customers.RePos(pos) < 0 || !customers.Lock(pos))
        return false;
    tx::rec::Client(customers.GetBuffer()).SetFactPeriodique(on);
    const bool written = customers.Update(pos) >= 0;
    // The lock taken above is given back when the update fails, so that the customer does not stay
    // locked after a refusal.
    if (!written)
        customers.Unlock();
    return written;
}

// What invoicing and its alerts move on a periodic invoice by themselves: the last and next
// invoice dates, the alert date and whether the alert was raised.
constexpr std::pair<uint32_t, uint32_t> kChampsSuivis[] = {
    {FactPeriode::kDateFactPeriodiqueOffset, FactPeriode::kDateFactPeriodiqueWidth},
    {FactPeriode::kDateSuivanteOffset, FactPeriode::kDateSuivanteWidth},
    {FactPeriode::kDateAlerteOffset, FactPeriode::kDateAlerteWidth},
    {FactPeriode::kAlerteTraiteeOffset, FactPeriode::kAlerteTraiteeWidth},
};

// The same periodic invoice: holder, frequency and model document.
bool MemeCle(const unsigned char* a, const unsigned char* b) {
    const auto same = [&](uint32_t offset, uint32_t width) {
        return std::memcmp(a + offset, b + offset, width) == 0;
    };
    // The last comparison runs in one block from the document kind to the end of its number, so
    // whatever is laid out between the two counts as well. Differing invoice or alert dates do not
    // prevent a match.
    return same(FactPeriode::kTypeTiersOffset,
                FactPeriode::kCodeTiersOffset + FactPeriode::kCodeTiersWidth) &&
           same(FactPeriode::kFrequenceOffset, FactPeriode::kFrequenceWidth) &&
           same(FactPeriode::kTypePieceOffset, FactPeriode::kPieceNumeroOffset +
                                                   FactPeriode::kPieceNumeroWidth -
                                                   FactPeriode::kTypePieceOffset);
}

// A line loaded as `charge` takes from the dossier's record `actuel` what a run or the alerts
// moved since the card was loaded and the user left alone: a card left open over a run never
// puts its periodic invoice back to dates already invoiced.
void ReprendSuivi(unsigned char* ligne, const unsigned char* charge, const unsigned char* actuel) {
    // Each field is judged by itself on three versions. Take a next date loaded as 1 March that is
    // now 1 April in the dossier: a line still at 1 March becomes 1 April, while a line the user
    // set to 15 March keeps 15 March.
    for (const auto& [offset, width] : kChampsSuivis)
        if (std::memcmp(actuel + offset, charge + offset, width) != 0 &&
            std::memcmp(ligne + offset, charge + offset, width) == 0)
            std::memcpy(ligne + offset, actuel + offset, width);
}

} // namespace

// Blanks the copy's buffer, not its stored records; AfficheLigne then copies that buffer into the
// form and puts today in the empty dates. m_ligne goes to -1 before the grid is reloaded, because
// RechargeGrille clears the selection on a negative value.
void CFacturesPeriodiquesView::OnNouvelleLigne() {
    m_copie.InitBuffer();
    m_ligne = -1;
    m_ligneModifiee = false;
    m_nouvelleLigne = true;
    RechargeGrille();
    AfficheLigne();
}

// Checks the form's line and writes it into the copy only; the dossier is not touched before
// SaveRecord. The change flags are cleared at the very end, so a false return leaves them set, and
// SaveRecord relies on that to recognise a refused line.
bool CFacturesPeriodiquesView::EnregistreLigne() {
    auto r = LineRec();
    if (!ModeleExiste(r)) {
        m_numero.SetFocus();
        const Chaine content = ResourceText(ids::kFPVerifiezNumero);
        TaskMessageBox(this, ResourceText(ids::kFPNumeroInvalide), kTaskOk, &content,
                       TaskIcon::Error, 0);
        return false;
    }
    // One-day periods are accepted: 10 May to 10 May passes, 10 May to 9 May is refused.
    if (EDate(r.DateFin()) < EDate(r.DateDebut())) {
        m_debut.SetFocus();
        TaskMessageBox(this, ResourceText(ids::kFPDateFinInferieure), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return false;
    }
    if (m_ligne < 0) {
        r.SetTypeTiers(m_typeTiers);
        r.SetCodeTiers(m_codeTiers);
        // On a match the search leaves the other line in the copy's buffer, which is where the
        // message takes its title from. m_line is a separate buffer, so the form keeps what the
        // user entered.
        if (m_copie.GetEqualFactPeriode(m_line.data()) >= 0) {
            Chaine text;
            text.FormatRes(ids::kFPDejaProgrammee, m_copie.Rec().TitrePiece().data());
            TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
            return false;
        }
        m_copie.InitBuffer();
        std::memcpy(m_copie.GetBuffer(), m_line.data(), FactPeriode::kStoredLength);
        m_ligne = m_copie.Insert();
        if (m_ligne < 0)
            return false;
    } else {
        if (m_copie.RePos(m_ligne) < 0)
            return false;
        std::memcpy(m_copie.GetBuffer(), m_line.data(), FactPeriode::kStoredLength);
        if (m_copie.Update(m_ligne) < 0)
            return false;
    }
    RechargeGrille();
    m_ligneModifiee = m_nouvelleLigne = false;
    return true;
}

void CFacturesPeriodiquesView::OnSupprimerLigne() {
    if (m_ligne < 0)
        return;
    // The id tells OnModification that this is a deletion, so that it marks the card as changed
    // without marking the line, which no longer exists.
    if (m_copie.DeleteOne(m_ligne))
        OnModification(kSupprimerLigne);
    m_ligne = -1;
    m_ligneModifiee = m_nouvelleLigne = false;
    m_copie.InitBuffer();
    RechargeGrille();
    AfficheLigne();
}

void CFacturesPeriodiquesView::OnRestaurerTout() {
    ChargeTiers();
    SetModified(FALSE);
}

// Any m_saveMode other than IDYES drops the changes by a reload. The mode goes back to IDYES at
// the end, so that one refusal does not carry over to the next save. When the dossier cannot be
// written, the early return leaves the card modified.
BOOL CFacturesPeriodiquesView::SaveRecord() {
    if (!IsModified())
        return TRUE;
    if (m_saveMode == IDYES) {
        // The flags are read on both sides of AvantEnregistrement: true before and false after
        // means the copy took the line, true both times means it refused it. The second reading
        // has to precede ApresEnregistrement, which clears them.
        const bool ligneEnCours = m_ligneModifiee || m_nouvelleLigne;
        if (!AvantEnregistrement())
            return FALSE;
        // A line the copy refused stays in the form as the user left it; otherwise the card
        // shows the dates as saved.
        const bool ligneRefusee = ligneEnCours && (m_ligneModifiee || m_nouvelleLigne);
        ApresEnregistrement();
        if (!ligneRefusee)
            ChargeTiers();
    } else
        ChargeTiers();
    m_saveMode = IDYES;
    SetModified(FALSE);
    return TRUE;
}

bool CFacturesPeriodiquesView::AvantEnregistrement() {
    // A line the copy refuses stays in the form (the user has been told); the copy is saved.
    if (m_ligneModifiee || m_nouvelleLigne)
        EnregistreLigne();
    // The holder's periodic invoices are replaced whole or not at all, from the copy brought
    // up to the dossier's invoicing as it stands now.
    CFactPeriode dossier;
    const bool saved = EnUneTransaction(dossier, [&] {
        dossier.SetRangeTiers(m_typeTiers, m_codeTiers);
        std::vector<Enregistrement> actuels;
        // The dossier's lines are read into memory before DeleteLoop removes them, as ReprendSuivi
        // still needs their dates.
        for (int32_t pos = dossier.GetFirst(); pos >= 0; pos = dossier.GetNext())
            std::memcpy(actuels.emplace_back().data(), dossier.GetBuffer(),
                        FactPeriode::kStoredLength);
        if (!dossier.DeleteLoop())
            return false;
        CFactPeriodeTemp lignes;
        lignes.SetRangeTiers(m_typeTiers, m_codeTiers);
        for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
            dossier.InitBuffer();
            unsigned char* ligne = dossier.GetBuffer();
            std::memcpy(ligne, lignes.GetBuffer(), FactPeriode::kStoredLength);
            if (const auto charge = m_charges.find(pos); charge != m_charges.end()) {
                const auto actuel =
                    std::find_if(actuels.begin(), actuels.end(), [&](const Enregistrement& a) {
                        // The search uses the key as loaded, not as edited: a line changed from
                        // monthly to quarterly still finds its monthly record.
                        return MemeCle(a.data(), charge->second.data());
                    });
                if (actuel != actuels.end())
                    ReprendSuivi(ligne, charge->second.data(), actuel->data());
            }
            if (dossier.Insert() < 0)
                return false;
        }
        return true;
    });
    if (!saved)
        TaskMessageBox(this, ResourceText(ids::kCardUpdateFailed), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
    return saved;
}

void CFacturesPeriodiquesView::ApresEnregistrement() {
    if (m_typeTiers == kTiersClientSave)
        MajIndicateurClient();
    else
        CopieAuxClients();
    m_ligneModifiee = m_nouvelleLigne = false;
}

void CFacturesPeriodiquesView::MajIndicateurClient() {
    CFactPeriode dossier;
    dossier.SetRangeTiers(m_typeTiers, m_codeTiers);
    const bool any = dossier.GetFirst() >= 0;
    tx::rec::Client card(GetRecordBuffer());
    if (bool(card.FactPeriodique()) == any)
        return;
    // A separate table object does the writing, and the card's own record is changed only once
    // that has succeeded, so that the two do not disagree.
    GDataTable customers{int(tx::rec::Client::kTable)};
    if (EcritIndicateurClient(customers, int32_t(GetPosition()), any))
        card.SetFactPeriodique(any);
}

void CFacturesPeriodiquesView::CopieAuxClients() {
    GDataTable customers{int(tx::rec::Client::kTable)};
    // The key is padded with zeros and keeps a final one: at most 6 characters of the code are
    // taken, and a code of 3 leaves 4 zero bytes.
    char family[kFamilleWidthSave] = {};
    std::memcpy(family, m_codeTiers.data(), std::min(m_codeTiers.size(), sizeof family - 1));
    customers.SetCurKey(kFamilleKeySave);
    customers.SetKeyRange(kFamilleKeySave, family, kFamilleWidthSave, nullptr, 0);
    // Positions are gathered first, because the loop below moves and updates the same customers
    // object, which would upset a walk in progress.
    std::vector<int32_t> members;
    for (int32_t pos = customers.GetFirst(); pos >= 0; pos = customers.GetNext())
        members.push_back(pos);
    if (members.empty() ||
        TaskMessageBox(this, ResourceText(ids::kAppliquerAuxFichesClients), kTaskYes | kTaskNo,
                       nullptr, TaskIcon::Information, 0) != kResultYes)
        return;
    CProgressClient progress;
    progress.Create(nullptr);
    progress.ShowProgressBar(false, 0);
    CFactPeriode modeles;
    modeles.SetRangeTiers(m_typeTiers, m_codeTiers);
    const bool anyModel = modeles.GetFirst() >= 0;
    for (const int32_t member : members) {
        if (customers.RePos(member) < 0)
            continue;
        const tx::rec::Client customer(customers.GetBuffer());
        const std::string code(customer.sCliCode());
        progress.SetTexts(code.c_str(), std::string(customer.sCliRaisonSoc()).c_str());
        const bool flag = customer.FactPeriodique() != 0;
        // Each customer has a transaction of its own, whose result is not used: a failure undoes
        // that customer alone and the loop goes on to the next.
        EnUneTransaction(modeles, [&] {
            CFactPeriode copie;
            for (int32_t pos = modeles.GetFirst(); pos >= 0; pos = modeles.GetNext()) {
                copie.InitBuffer();
                std::memcpy(copie.GetBuffer(), modeles.GetBuffer(), FactPeriode::kStoredLength);
                copie.Rec().SetTypeTiers(kTiersClientSave);
                copie.Rec().SetCodeTiers(code);
                // Taken once the holder is the customer, these bytes are both the key to search
                // and the content to write.
                std::vector<unsigned char> wanted(copie.GetBuffer(),
                                                  copie.GetBuffer() + FactPeriode::kStoredLength);
                CFactPeriode existing;
                const int32_t at = existing.GetEqualFactPeriode(wanted.data());
                if (at < 0) {
                    if (copie.Insert() < 0)
                        return false;
                    continue;
                }
                // The customer's invoicing goes on from its own last invoice.
                const sDate last = existing.Rec().DateFactPeriodique();
                // The model's bytes overwrite the last invoice date too, so the customer's own is
                // put back, and this before CalcDateSuivante works out the next date.
                std::memcpy(existing.GetBuffer(), wanted.data(), wanted.size());
                existing.Rec().SetDateFactPeriodique(last);
                existing.CalcDateSuivante(false);
                if (existing.Update(at) < 0)
                    return false;
            }
            // The flag belongs to the same transaction as the lines, and is written only when it
            // was not set already.
            return !anyModel || flag || EcritIndicateurClient(customers, member, true);
        });
    }
    progress.DestroyWindow();
}

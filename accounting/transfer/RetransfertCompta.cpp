// The reload of a recorded transfer.
#include "accounting/transfer/RetransfertCompta.h"

#include "platform/engine/RecordViews.h"
#include "tables/accounting/CAnalytiquesCompta.h"
#include "tables/accounting/CCopiesTransfert.h"

#include <cstring>
#include <vector>

using tx::engine::View;

namespace tx::accounting {

namespace {

// The due dates and analytic lines travel as their first 128 bytes.
constexpr size_t kImageCourte = 128;
constexpr size_t kNumeroTransfert = sizeof(int32_t);

// Inserts the working record `table` holds after clearing it and copying `length` saved bytes
// at `offset`; whether the insertion succeeded.
bool InsererCopie(GDataTable& table, size_t offset, const unsigned char* saved, size_t length) {
    table.InitBuffer();
    std::memset(table.GetBuffer(), 0, offset + length);
    std::memcpy(table.GetBuffer() + offset, saved, length);
    return table.Insert() >= 0;
}

} // namespace

void TablesTransfert::Vider() {
    for (GDataTable* table :
         {static_cast<GDataTable*>(&ecritures), static_cast<GDataTable*>(&echeances),
          static_cast<GDataTable*>(&reglements), static_cast<GDataTable*>(&analytiques)})
        table->DeleteLoop();
}

bool TablesDossierCompta::Ouvertes() const {
    return ecritures.IsOpen() && echeances.IsOpen() && reglements.IsOpen() &&
           analytiques.IsOpen() && tiers.IsOpen();
}

void CTransfertComptaAvecRetransfert::SetParam(IParamAlgoModif* param) {
    m_param = dynamic_cast<CParamTransfertComptaAvecRetransfert*>(param);
}

int CTransfertComptaAvecRetransfert::Execute() {
    if (m_param == nullptr)
        return 0;
    TablesTransfert& tables = m_param->Tables();
    const int32_t transfert = m_param->Transfert();
    int count = 0;
    // The working table numbers the entries anew; the history numbered them by their order,
    // which their due dates carry.
    std::vector<int32_t> numeros;
    CEcrituresCompta ecritures;
    ecritures.SetRangeTransfert(transfert);
    for (int32_t pos = ecritures.GetFirst(); pos >= 0; pos = ecritures.GetNext()) {
        const bool inseree =
            InsererCopie(tables.ecritures, kNumeroTransfert, ecritures.Rec().ImageEcriture(),
                         CEcrituresCompta::kImage);
        numeros.push_back(inseree ? View<tx::rec::Transfert>(tables.ecritures).NumEcriture() : 0);
        count += inseree ? 1 : 0;
    }
    CEcheancesCompta echeances;
    echeances.SetRangeTransfert(transfert);
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
        unsigned char* image = echeances.Rec().ImageEcheance();
        tx::rec::TransEch echeance(image);
        const int32_t ordre = echeance.NumEcriture();
        echeance.SetNumEcriture(
            ordre > 0 && size_t(ordre) <= numeros.size() ? numeros[size_t(ordre) - 1] : 0);
        InsererCopie(tables.echeances, 0, image, kImageCourte);
    }
    // Payments and analytic lines keep the entry numbers they were saved with.
    CReglementsCompta reglements;
    reglements.SetCurKey(0);
    reglements.SetKeyRange(0, &transfert, int(sizeof transfert), nullptr, 0);
    for (int32_t pos = reglements.GetFirst(); pos >= 0; pos = reglements.GetNext())
        InsererCopie(tables.reglements, 0, reglements.GetBuffer() + kNumeroTransfert,
                     sizeof(sReglementCompta));
    CAnalytiquesCompta analytiques;
    analytiques.SetRangeHisto(transfert);
    for (int32_t pos = analytiques.GetFirst(); pos >= 0; pos = analytiques.GetNext())
        InsererCopie(tables.analytiques, 0, analytiques.Rec().LigneAnalytique(), kImageCourte);
    return count;
}

} // namespace tx::accounting

#include "print/payments/PrintEcheancier.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Echeancier.h"
#include "dictionary/rec/EcheancierFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/ModeRegl.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/RangePages.h"
#include "print/payments/OptionEcheancier.h"
#include "print/payments/PaymentPrintRecords.h"
#include "resources/StringIds.h"
#include "tables/company/AppTables.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CDevises.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::GEcheance;

// The due dates' variables an order may begin with, each grouping the schedule.
constexpr uint32_t kGroupeDate = 50606, kGroupeTiers = 50607, kGroupeModeRegl = 50609;
// Sections of the schedule's models.
enum : int { kEcheanceLigne = 0, kTotalGroupe = 1, kTotalDevise = 2 };
// The amounts a totals record sums; a group prints its sub-total when one of the first six
// is not zero.
constexpr std::array<uint32_t, 9> kEcheanceMontants = {55, 63, 72, 80, 122, 130, 170, 178, 186};
constexpr size_t kEcheanceMontantsTestes = 6;
// Sales documents are of kind 19 and above.
constexpr int8_t kPremierePieceVente = 19;

class SPrintEcheancier : public SPrintOption {
public:
    explicit SPrintEcheancier(uint8_t side)
        : Side(side), Options(side == 0 ? tx::rec::Echeancier::kBufferLength
                                        : tx::rec::EcheancierFourn::kBufferLength) {
        ReportName = side == 0 ? "Ech\xE9"
                                 "ancier"
                               : "Ech\xE9"
                                 "ancierFourn";
        TableNumber = GEcheance::kTable;
    }

    // The options record as the models read it.
    void FillOptions() {
        if (Side == 0)
            Fill(tx::rec::Echeancier(Options.data()));
        else
            Fill(tx::rec::EcheancierFourn(Options.data()));
    }

    // The due date belongs to the schedule's side, is not ignored, falls in the period and
    // has a payment method of the range chosen.
    bool Retient(const GEcheance& echeance) const {
        const bool vente = echeance.TypePiece() >= kPremierePieceVente;
        if (vente != (Side == 0) || echeance.Cote() != Side || echeance.Ignoree() != 0)
            return false;
        if (!echeance.DateEcheance().IsBetween(Start, End))
            return false;
        return !ModesUsed ||
               tx::parties::WithinBounds(echeance.CodeModeRegl(), Modes.codeFrom.c_str(),
                                         Modes.codeFrom.GetLength() + 1, Modes.codeTo.c_str(),
                                         Modes.codeTo.GetLength() + 1, false);
    }

    // The payment method passes the label range and the kind chosen.
    bool RetientMode(const tx::rec::ModeRegl& mode) const {
        return tx::parties::WithinBounds(mode.Libelle(), Modes.labelFrom.c_str(),
                                         Modes.labelFrom.GetLength() + 1, Modes.labelTo.c_str(),
                                         Modes.labelTo.GetLength() + 1, true) &&
               (!Modes.choice || *Modes.choice == mode.TypeModeRegl());
    }

    uint8_t Side;
    std::vector<unsigned char> Options;
    sDate Start, End;
    uint8_t UnsettledOnly = 1, NonZeroOnly = 0;
    uint32_t Grouping = 0;
    bool ModesUsed = false;
    RecordRange Modes;

private:
    template <class Block> void Fill(Block block) const {
        block.SetMonnaieLocale(InEuro);
        block.SetDateDebut(Start);
        block.SetDateFin(End);
        if (!ModesUsed) {
            block.SetTypeModeRegl(uint8_t(COptionModeRegl::kAllKinds));
            return;
        }
        block.SetModeReglDeb(Modes.codeFrom.c_str());
        block.SetModeReglFin(Modes.codeTo.c_str());
        block.SetLibModeReglDeb(Modes.labelFrom.c_str());
        block.SetLibModeReglFin(Modes.labelTo.c_str());
        block.SetTypeModeRegl(uint8_t(Modes.choice.value_or(COptionModeRegl::kAllKinds)));
    }
};

class CPrintEcheancierDlg : public CPrintDlg {
public:
    explicit CPrintEcheancierDlg(SPrintEcheancier* job)
        : CPrintDlg(GEcheance::kTable, job), m_echeancier(job) {
        AddPage(&m_general);
        AddPage(&m_modes);
        SetReportTitle(tx::core::ResourceText(ids::kImpressionEcheancier));
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        SPrintEcheancier& job = *m_echeancier;
        job.UnsettledOnly = m_general.UnsettledOnly() ? 1 : 0;
        job.NonZeroOnly = m_general.NonZeroBalanceOnly() ? 1 : 0;
        job.ModesUsed = m_modes.IsActivated() && m_modes.IsWindow();
        if (job.ModesUsed)
            job.Modes = m_modes.TakeRange();
        job.InEuro =
            ERegValue(ERegKey(kRegAppUser, GetReportTitle()), "DeviseLocale").GetBool(true) ? 1 : 0;
        job.KeyRange.key = GetSortKeyNumber();
        const CTriVariableComboPrint* orders = m_general.GetSortVariableCombo();
        job.Grouping = orders != nullptr ? orders->GetSortVariable() : 0;
        job.FillOptions();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        m_general.SetDates(&m_echeancier->Start, &m_echeancier->End, GetReportTitle(), false);
        return TRUE;
    }

private:
    SPrintEcheancier* m_echeancier;
    COptionEcheancier m_general;
    COptionModeRegl m_modes;
};

// A totals record: the image of a due date whose amounts are sums.
class TotauxEcheances {
public:
    TotauxEcheances() : m_record(GEcheance::kBufferLength, 0) {}
    void Ajoute(const unsigned char* echeance) {
        for (const uint32_t offset : kEcheanceMontants) {
            double somme, montant;
            std::memcpy(&somme, m_record.data() + offset, sizeof somme);
            std::memcpy(&montant, echeance + offset, sizeof montant);
            somme += montant;
            std::memcpy(m_record.data() + offset, &somme, sizeof somme);
        }
    }
    bool NonNul() const {
        for (size_t i = 0; i < kEcheanceMontantsTestes; ++i) {
            double montant;
            std::memcpy(&montant, m_record.data() + kEcheanceMontants[i], sizeof montant);
            if (montant != 0)
                return true;
        }
        return false;
    }
    void Efface() { std::fill(m_record.begin(), m_record.end(), 0); }
    const std::vector<unsigned char>& Record() const { return m_record; }

private:
    std::vector<unsigned char> m_record;
};

class EcheancierPlay {
public:
    EcheancierPlay(tx::report::SReport* context, SPrintEcheancier& job)
        : m_job(job), m_report(context),
          m_tiers(DossierApp::AllocTable(uint32_t(tx::parties::PartyTable(
              job.Side == 0 ? tx::parties::kClient : tx::parties::kFourn)))) {}

    // True when the run stopped.
    bool Run() {
        AddRecordToReport(&m_job, m_job.Options.data());
        m_echeances.SetKeyRange(std::max(m_job.KeyRange.key, 0), nullptr, 0, nullptr, 0);
        m_echeances.SetOrder(m_job.Ascending != 0);
        AddInfosToReport(&m_job);
        for (EDataTable* table :
             std::initializer_list<EDataTable*>{m_tiers.get(), &m_echeances, &m_devises})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          &m_job);
        for (int32_t pos = m_echeances.GetFirst(); pos >= 0; pos = m_echeances.GetNext()) {
            if (!m_job.Retient(m_echeances.Rec()) || !TiersRetenu())
                continue;
            if (!Joue())
                return true;
        }
        if (!FermeGroupe())
            return true;
        if (!m_joue)
            return false;
        if (!JoueTotaux(m_totalDevise, kTotalDevise))
            return true;
        m_report.End();
        return false;
    }

private:
    // The due date's third party is known (a supplier's need not be while settled due dates
    // print too) and, when asked, has a balance.
    bool TiersRetenu() {
        const auto code = tx::parties::CodeKey(m_echeances.Rec().CodeTiers());
        if (m_tiers->GetEqual(0, code.data(), int(code.size())) < 0) {
            m_tiers->InitBuffer();
            return m_job.Side != 0 && m_job.UnsettledOnly == 0;
        }
        if (m_job.NonZeroOnly == 0)
            return true;
        const unsigned char* tiers = m_tiers->GetBuffer();
        return (m_job.Side == 0 ? tx::rec::Client(const_cast<unsigned char*>(tiers)).Encours()
                                : tx::rec::Fourn(const_cast<unsigned char*>(tiers)).Solde()) != 0;
    }

    // False when the run stopped.
    bool Joue() {
        const GEcheance echeance = m_echeances.Rec();
        const bool local = m_job.InEuro != 0;
        const Chaine devise = PaymentFieldText(echeance.CodeDevise());
        if (local)
            ChoisitDevise(AppTables::Get().DeviseDossier());
        else if (!m_joue)
            ChoisitDevise(devise);
        if (m_job.UnsettledOnly != 0 && (local ? echeance.ResteConverti() : echeance.Reste()) == 0)
            return true;
        // A group closes when its key or the currency changes.
        const bool autreDevise = !local && devise != m_devise;
        const Chaine cle = CleGroupe(echeance);
        if (m_groupeOuvert && (autreDevise || cle != m_cleGroupe) && !FermeGroupe())
            return false;
        m_cleGroupe = cle;
        m_groupeOuvert = true;
        if (m_job.ModesUsed && !echeance.CodeModeRegl().empty() && echeance.CodeModeRegl()[0]) {
            const std::string_view code = echeance.CodeModeRegl();
            char cleMode[8] = {};
            code.substr(0, code.find('\0')).copy(cleMode, sizeof cleMode - 1);
            if (m_modes.GetEqual(0, cleMode, int(sizeof cleMode - 1)) < 0 ||
                !m_job.RetientMode(m_modes.Rec()))
                return true;
        }
        if (autreDevise) {
            if (m_joue && !JoueTotaux(m_totalDevise, kTotalDevise))
                return false;
            ChoisitDevise(devise);
            if (m_joue)
                m_report.StartPage();
        }
        if (m_report.PlayRecord(kEcheanceLigne) == 0)
            return false;
        m_joue = true;
        m_totalGroupe.Ajoute(m_echeances.GetBuffer());
        m_totalDevise.Ajoute(m_echeances.GetBuffer());
        return true;
    }

    Chaine CleGroupe(const GEcheance& echeance) const {
        switch (m_job.Grouping) {
        case kGroupeDate:
            return Chaine().Format("%u", echeance.DateEcheance().OrderKey());
        case kGroupeTiers:
            return PaymentFieldText(echeance.CodeTiers());
        case kGroupeModeRegl:
            return PaymentFieldText(echeance.CodeModeRegl());
        default:
            return Chaine();
        }
    }

    bool FermeGroupe() {
        m_groupeOuvert = false;
        const bool grouped = m_job.Grouping == kGroupeDate || m_job.Grouping == kGroupeTiers ||
                             m_job.Grouping == kGroupeModeRegl;
        return !grouped || !m_totalGroupe.NonNul() || JoueTotaux(m_totalGroupe, kTotalGroupe);
    }

    // Plays `totaux` in the due date's place, then clears it.
    bool JoueTotaux(TotauxEcheances& totaux, int section) {
        const bool joue =
            PlayTotalsInPlace(m_report, m_echeances.GetBuffer(), totaux.Record(), section);
        totaux.Efface();
        return joue;
    }

    void ChoisitDevise(const Chaine& devise) {
        m_devise = devise;
        ReadPaymentCurrency(m_devises, devise);
    }

    SPrintEcheancier& m_job;
    TReportTarlen m_report;
    CGEcheance m_echeances;
    std::unique_ptr<EDataTable> m_tiers;
    CDevises m_devises;
    CModeRegl m_modes;
    TotauxEcheances m_totalGroupe, m_totalDevise;
    Chaine m_devise, m_cleGroupe;
    bool m_joue = false;
    bool m_groupeOuvert = false;
};

} // namespace

uint32_t PlayEcheancier(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintEcheancier*>(context->job);
    return EcheancierPlay(context, job).Run() ? 1 : 0;
}

bool PrintEcheancier(uint8_t side) {
    auto job = std::make_unique<SPrintEcheancier>(side);
    const Chaine title = tx::core::ResourceText(ids::kImpressionEcheancier);
    CPrintEcheancierDlg dialog(job.get());
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    const EIxIndex* index = dialog.GetSortIndex();
    job.release()->Run(&PlayEcheancier, tx::core::ResourceText(ids::kApercuPrefix) + title, nullptr,
                       index);
    return true;
}

} // namespace tx::print

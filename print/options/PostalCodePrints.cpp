/*
 * Prints the lists of postal codes and of departments. RunList creates the job, shows its dialog
 * and hands over the report callback. On validation the dialog writes the pages' bounds to three
 * places: the option record the report reads, the key bounds that narrow the reading, and the
 * table's own filter. The callback then goes through StartList, which binds the records and opens
 * the reading in the chosen order, and plays one line per record kept. The three sets of bounds
 * describe the same choice and must change together.
 */
#include "print/options/PostalCodePrints.h"

#include "core/ResourceText.h"
#include "dictionary/rec/CodesPostauxListe.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/DepartementsListe.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Villes.h"
#include "platform/report/TReport.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "print/options/OptionDefault.h"
#include "print/options/PostalCodePages.h"
#include "print/options/RangePrintTable.h"
#include "resources/StringIds.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Depart;
using tx::rec::Villes;

// Gives the number's bytes as they lie in memory, the form in which IsInFilter also builds its
// country segment. It is not text: 5 becomes the bytes 05 00 on Windows.
std::string CountryBytes(int16_t country) {
    return std::string(reinterpret_cast<const char*>(&country), sizeof country);
}

// The bounds of the key read by: the countries on its first segment, then `from` to `to` on its
// second when `to` is given.
std::vector<SegmentBounds> KeyBounds(int16_t low, int16_t high, const Chaine& from,
                                     const Chaine& to) {
    std::vector<SegmentBounds> bounds = {{0, CountryBytes(low), CountryBytes(high)}};
    // Without an upper bound only the countries narrow the reading, even if `from` is filled. For
    // countries 5 to 5 and codes "01" to "38" there are two entries: segment 0 from 5 to 5,
    // segment 1 from "01" to "38".
    if (!to.IsEmpty())
        bounds.push_back({1, std::string(from.c_str()), std::string(to.c_str())});
    return bounds;
}

// Whether the text field at `at` (`width` bytes) lies within the bounds, compared byte by byte;
// an empty bound does not bound.
bool WithinBytes(const unsigned char* at, size_t width, const Chaine& from, const Chaine& to) {
    // A field filled to its full width has no final zero, so the length is capped at `width`.
    const std::string_view value(reinterpret_cast<const char*>(at),
                                 strnlen(reinterpret_cast<const char*>(at), width));
    // The upper bound is a whole value, not a prefix: with `to` at "Ain", "Ain" passes but "Ainsi"
    // does not.
    return (from.IsEmpty() || value.compare(from.c_str()) >= 0) &&
           (to.IsEmpty() || value.compare(to.c_str()) <= 0);
}

// The postal codes read for the list: within the code and town bounds, the countries, the
// department codes and, through the department each names, the department names.
class CVillesPrint : public CRangePrintTable {
public:
    CVillesPrint()
        : CRangePrintTable(Villes::kTable, {}, {"Ville", RangeCompare::kBytes}, nullptr) {}
    // The towns' page gives the postcodes and the towns, the departments' page the rest.
    void SetBounds(const RecordRange& codes, int16_t low, int16_t high,
                   const RecordRange& departments) {
        // The postcodes page has no code edits of its own: its codes arrive in the postcodes pair
        // and need a field range on "CodePostal" besides the range itself.
        SetRange(codes);
        SetFieldRange("CodePostal", codes.postcodes.from, codes.postcodes.to);
        SetFieldRange("CodeDepart", departments.codeFrom, departments.codeTo);
        m_low = low;
        m_high = high;
        m_names = {departments.labelFrom, departments.labelTo};
    }
    // Tests the country and the base filter first, as they need only the current record. The
    // department is looked up last, and only when a name bound exists, because it costs a second
    // read for each town.
    bool IsInFilter() override {
        const Villes town(GetBuffer());
        if (town.PaysVille() < m_low || town.PaysVille() > m_high ||
            !CRangePrintTable::IsInFilter())
            return false;
        if ((m_names.from.IsEmpty() && m_names.to.IsEmpty()) || !m_departments.IsOpen())
            return true;
        // The key is the two bytes of the country followed by the department code at its full
        // width, copied raw from the town so that its padding matches. Leaving out the country
        // could find another country's department of the same code.
        std::array<unsigned char, 2 + Villes::kCodeDepartWidth> key{};
        const int16_t country = town.PaysVille();
        std::memcpy(key.data(), &country, sizeof country);
        std::memcpy(key.data() + 2, GetBuffer() + Villes::kCodeDepartOffset,
                    Villes::kCodeDepartWidth);
        if (m_departments.GetEqual(0, key.data(), int(key.size())) < 0)
            return true; // a department not found does not drop its postal codes
        return WithinBytes(m_departments.GetBuffer() + Depart::kLibelleDepartOffset,
                           Depart::kLibelleDepartWidth, m_names.from, m_names.to);
    }

private:
    // A table object of its own: the lookups fill this buffer and leave the current town in the
    // main one.
    EDataTable m_departments{int(Depart::kTable)};
    int16_t m_low = 0, m_high = 0;
    BoundPair m_names;
};

// The job of a list whose options the report reads as structure `Options`, over `table`.
template <class Options> class SPrintKeyedList : public SPrintOption {
public:
    explicit SPrintKeyedList(uint32_t table) {
        ReportName = Options::kName;
        TableNumber = int32_t(table);
    }
    // StartList gives the report this buffer's address, so it lives in the job rather than in the
    // dialog. It starts zeroed and is filled by ValidateOptions.
    std::array<unsigned char, Options::kBufferLength> Record{};
};

class SPrintCodesPostaux : public SPrintKeyedList<tx::rec::CodesPostauxListe> {
public:
    SPrintCodesPostaux() : SPrintKeyedList(Villes::kTable) {}
    CVillesPrint Table;
};

class SPrintDepartements : public SPrintKeyedList<tx::rec::DepartementsListe> {
public:
    SPrintDepartements() : SPrintKeyedList(Depart::kTable) {}
    // Codes compare byte by byte, names without regard to case.
    CRangePrintTable Table{Depart::kTable,
                           {"CodeDepart", RangeCompare::kBytes},
                           {"LibelleDepart", RangeCompare::kNoCase},
                           nullptr};
    // The country of the country line.
    EDataTable Countries{int(tx::rec::Pays::kTable)};
};

// The countries, the department codes and names the departments' page bounds; the dossier's
// country alone while the page has not been shown.
struct DepartmentBounds {
    RecordRange range;
    int16_t low = 0, high = 0;
};
// An unshown page leaves the range empty, hence every department of the single country.
DepartmentBounds TakeDepartmentBounds(COptionDepartements& page) {
    DepartmentBounds bounds;
    if (page.IsActivated() && page.IsWindow()) {
        bounds.range = page.TakeRange();
        // The names must have been taken from the edits first; CountryNumbers only translates
        // them.
        std::tie(bounds.low, bounds.high) = COptionDepartements::CountryNumbers(bounds.range);
    } else {
        bounds.low = bounds.high = DossierCountry();
    }
    return bounds;
}

class CPrintCodesPostauxDlg : public CPrintDlg {
public:
    explicit CPrintCodesPostauxDlg(SPrintCodesPostaux* job)
        : CPrintDlg(Villes::kTable, job), m_job(job) {
        AddPage(&m_general);
        AddPage(&m_codes);
        AddPage(&m_departments);
    }
    // Spreads one set of choices over the option record, the key bounds and the table filter. The
    // pages are read here since their edits still exist.
    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        RecordRange codes;
        // If the tab was never opened, `codes` stays empty and neither postcodes nor towns are
        // bounded.
        if (m_codes.IsActivated() && m_codes.IsWindow())
            codes = m_codes.TakeRange();
        const DepartmentBounds departments = TakeDepartmentBounds(m_departments);
        tx::rec::CodesPostauxListe record(m_job->Record.data());
        record.SetCodePostalDeb(codes.postcodes.from.c_str());
        record.SetCodePostalFin(codes.postcodes.to.c_str());
        record.SetVilleDeb(codes.labelFrom.c_str());
        record.SetVilleFin(codes.labelTo.c_str());
        record.SetPaysDeb(departments.low);
        record.SetPaysFin(departments.high);
        record.SetDepartDeb(departments.range.codeFrom.c_str());
        record.SetDepartFin(departments.range.codeTo.c_str());
        record.SetLibDepartDeb(departments.range.labelFrom.c_str());
        record.SetLibDepartFin(departments.range.labelTo.c_str());
        const int key = GetSortKeyNumber();
        m_job->KeyRange.key = key;
        // The towns' order leads with the town: the countries bound it through the filter.
        const BoundPair second[] = {
            codes.postcodes, {}, {departments.range.codeFrom, departments.range.codeTo}};
        // `second` is indexed by the key: 0 takes the postcodes, 2 the department codes, both
        // after the country segment. Entry 1 is an empty placeholder that keeps the positions
        // aligned, since the towns' key has another shape. Sorting by key 2 with codes "01" to
        // "38" therefore reads only those departments within the countries.
        if (key == 0 || key == 2)
            m_job->OrderBounds =
                KeyBounds(departments.low, departments.high, second[key].from, second[key].to);
        else if (key == 1 && !codes.labelTo.IsEmpty())
            m_job->OrderBounds = {
                {0, std::string(codes.labelFrom.c_str()), std::string(codes.labelTo.c_str())}};
        // The filter receives every bound whatever the key, because the key bounds cover at most
        // two of them: in postcode order, the towns and departments are checked here alone.
        m_job->Table.SetBounds(codes, departments.low, departments.high, departments.range);
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        EnableExportAvance(false);
        SetWindowText(tx::core::ResourceText(ids::kImpressionCodesPostaux).c_str());
        return TRUE;
    }

private:
    SPrintCodesPostaux* m_job;
    COptionFicheCP m_general;
    COptionCodesPostaux m_codes;
    COptionDepartements m_departments;
};

class CPrintDepartementsDlg : public CPrintDlg {
public:
    explicit CPrintDepartementsDlg(SPrintDepartements* job)
        : CPrintDlg(Depart::kTable, job), m_job(job) {
        AddPage(&m_general);
        AddPage(&m_departments);
    }
    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        const DepartmentBounds departments = TakeDepartmentBounds(m_departments);
        const RecordRange& range = departments.range;
        tx::rec::DepartementsListe record(m_job->Record.data());
        record.SetCodeDeb(range.codeFrom.c_str());
        record.SetCodeFin(range.codeTo.c_str());
        record.SetLibelleDeb(range.labelFrom.c_str());
        record.SetLibelleFin(range.labelTo.c_str());
        record.SetPaysDeb(departments.low);
        record.SetPaysFin(departments.high);
        const int key = GetSortKeyNumber();
        m_job->KeyRange.key = key;
        // Both keys lead with the country; the second segment is the code for key 0 and the name
        // for key 1, so the bounds must follow the same choice. Another key sets no bounds here.
        if (key == 0 || key == 1)
            m_job->OrderBounds = KeyBounds(departments.low, departments.high,
                                           key == 0 ? range.codeFrom : range.labelFrom,
                                           key == 0 ? range.codeTo : range.labelTo);
        m_job->Table.SetRange(range);
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        EnableExportAvance(false);
        return TRUE;
    }

private:
    SPrintDepartements* m_job;
    COptionFicheDepart m_general;
    COptionDepartements m_departments;
};

// Binds the job's options and the dossier information, then `table` read in the order chosen.
template <class Job> bool StartList(tx::report::TReport& report, Job& job, EDataTable& table) {
    // The table is tested first so that a report is not started with nothing to read. Once
    // started, the options and dossier information are bound, then the reading order is set before
    // the table itself is bound. Callers turn false into a return of 1.
    if (!table.IsOpen() || report.Start() == 0)
        return false;
    AddRecordToReport(&job, job.Record.data());
    AddInfosToReport(&job);
    ReadInJobOrder(table, job);
    BindTableToReport(table, &job);
    return true;
}

uint32_t ReportCodesPostaux(tx::report::SReport* context) {
    // The cast is unchecked: it holds because PrintCodesPostaux pairs this callback with the same
    // job type in RunList.
    auto* job = static_cast<SPrintCodesPostaux*>(context->job);
    tx::report::TReport report(context);
    // A zero from PlayTableRecords ends the callback with 1, without reaching EndOrTellNothing.
    if (!StartList(report, *job, job->Table) ||
        PlayTableRecords(report, job->Table, *job, false) == 0)
        return 1;
    return EndOrTellNothing(report);
}

uint32_t ReportDepartements(tx::report::SReport* context) {
    auto* job = static_cast<SPrintDepartements*>(context->job);
    tx::report::TReport report(context);
    if (!StartList(report, *job, job->Table))
        return 1;
    // Bound before the loop, so that the country line finds the buffer that the loop refills at
    // each change of country.
    BindTableToReport(job->Countries, job);
    int16_t country = 0;
    const int played = ForEachTableRecord(job->Table, *job, false, [&] {
        const int16_t own = Depart(job->Table.GetBuffer()).CodePays();
        if (own != country) {
            country = own;
            job->Countries.InitBuffer();
            // After a failed lookup the buffer is reinitialised, so that the heading does not show
            // data from another country.
            if (job->Countries.GetEqual(0, &own, sizeof own) < 0)
                job->Countries.InitBuffer();
            report.Play(1);
        }
        // The result of the department line goes back to ForEachTableRecord; that of the country
        // line is not examined.
        return report.Play(0);
    });
    if (played == 0)
        return 1;
    return EndOrTellNothing(report);
}

// Runs the list's dialog; the report's title names the PDF file. No sort index: the key chosen
// is read as the dialog bounded it.
template <class Job, class Dialog>
bool RunList(const std::vector<int32_t>& selection, uint32_t title,
             tx::report::ReportCallback callback) {
    // Without a dictionary nothing is created or shown, and the caller gets false.
    if (Dictionary() == nullptr)
        return false;
    RegisterOptionPageTemplates();
    auto job = std::make_unique<Job>();
    job->Selection = selection;
    // The dialog keeps a plain pointer to the job. Moving the unique_ptr below hands over
    // ownership but not a new address, so that pointer still designates the same job.
    Dialog dialog(job.get());
    return RunPrintDialog(dialog, std::move(job), tx::core::ResourceText(title), callback, false);
}

} // namespace

// The job, dialog and callback named here must belong together: the dialog's constructor checks
// the job type, the callback does not.
bool PrintCodesPostaux(const std::vector<int32_t>& selection) {
    return RunList<SPrintCodesPostaux, CPrintCodesPostauxDlg>(
        selection, ids::kImpressionCodesPostaux, &ReportCodesPostaux);
}

bool PrintDepartements(const std::vector<int32_t>& selection) {
    return RunList<SPrintDepartements, CPrintDepartementsDlg>(selection, ids::kListeDepartements,
                                                              &ReportDepartements);
}

} // namespace tx::print

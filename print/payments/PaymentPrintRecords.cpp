#include "print/payments/PaymentPrintRecords.h"

#include "print/framework/PrintJob.h"
#include "tables/reference/CDevises.h"

#include <cstring>
#include <string>

namespace tx::print {

Chaine PaymentFieldText(std::string_view field) {
    return Chaine(std::string(field.substr(0, field.find('\0'))).c_str());
}

void ReadPaymentCurrency(CDevises& devises, const Chaine& code) {
    char key[CDevises::kCodeLength] = {};
    std::strncpy(key, code.c_str(), sizeof key - 1);
    if (devises.GetEqual(0, key, sizeof key) < 0)
        devises.InitBuffer();
}

bool PlayTotalsInPlace(TReportTarlen& report, unsigned char* buffer,
                       const std::vector<unsigned char>& totals, int section) {
    const std::vector<unsigned char> record(buffer, buffer + totals.size());
    std::memcpy(buffer, totals.data(), totals.size());
    const bool played = report.PlayRecord(section) != 0;
    std::memcpy(buffer, record.data(), record.size());
    return played;
}

} // namespace tx::print

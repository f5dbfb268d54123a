// Fuzz input of the partner exchange's request reader: the bytes are a request file. Besides
// crashes and sanitizer reports, it stops on a broken promise: a document that reads gives the
// same answer to every question asked twice, and an absent element gives no value.
#include "exchange/partner/ISVResponse.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tx::fuzz::isvrequest {

int TestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::unique_ptr<IsvRequestDocument> request = IsvRequestDocument::Parse(bytes, error);
    if (!request) {
        if (error.empty())
            std::abort();
        return 0;
    }
    for (const char* name : {"action", "subaction", "responsefilename", "folderkeyfilter",
                             "pieceid", "transfered", "destinationtype", "pdffilename"}) {
        if (request->Text(name) != request->Text(name) || request->Has(name) != request->Has(name))
            std::abort();
        if (request->UInt64(name) != request->UInt64(name) ||
            request->Int(name) != request->Int(name) || request->Bool(name) != request->Bool(name))
            std::abort();
        // A present element may still hold no number; an absent one never does.
        if (!request->Has(name) && (request->UInt64(name) || request->Int(name)))
            std::abort();
    }
    IsvResponse response;
    response.Set("action", request->Text("action"));
    if (response.ToXml().empty())
        std::abort();
    return 0;
}

} // namespace tx::fuzz::isvrequest

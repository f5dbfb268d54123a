// Reference tables that only open their file.
#include "tables/reference/PetitesTables.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Unite.h"
#include "resources/StringIds.h"

#include <string>

// Binds each small reference table to its number in the dictionary through its constructor, and
// leaves the reading to the base classes. Only the storage locations add a rule: one cannot be
// deleted while an item carries its code.
CUnite::CUnite() : GDataTable(int(tx::rec::Unite::kTable)) {}

CLocalisation::CLocalisation() : GDataTable(int(tx::rec::Localisation::kTable)) {}

// Reads the items in turn and stops at the first that carries this location, so the longest run is
// for a location nobody uses. The scan has its own table object, which leaves the current location
// record in place.
bool CLocalisation::IsSupprimable(CWnd* parent, bool show) {
    const std::string code(tx::rec::Localisation(GetBuffer()).CodeLocalisation());
    // Without this test an empty code would match the items that have no location.
    if (code.empty())
        return true;
    // The items carry their location without a key on it: every item is read.
    GDataTable items{int(tx::rec::Article::kTable)};
    for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
        const tx::rec::Article item(items.GetBuffer());
        if (item.TexteFam3() != code)
            continue;
        // Only the message depends on the arguments; the refusal stands either way.
        if (parent != nullptr && show) {
            Chaine text;
            text.FormatRes(tx::res::ids::kLocalisationUtilisee, code.c_str(),
                           std::string(item.Code()).c_str());
            TaskMessageBox(parent, tx::core::ResourceText(tx::res::ids::kSuppressionImpossible),
                           kTaskOk, &text, TaskIcon::Error, 0);
        }
        return false;
    }
    return true;
}

CNAF::CNAF() : GDataTable(int(tx::rec::NAF::kTable)) {}

CCNC8::CCNC8() : GDataTable(int(tx::rec::CNC8::kTable)) {}

CDEEE::CDEEE() : GDataTable(int(tx::rec::DEEE::kTable)) {
    ReadBlobs(true);
}

CModeTransport::CModeTransport() : EDataTable(int(tx::rec::ModeTransport::kTable)) {}

CNatTrans::CNatTrans() : EDataTable(int(tx::rec::NatTrans::kTable)) {}

/*
 * Turns a table id into a newly created list controller with one switch, so that a list window or
 * a lookup dialog can work with any table through the base class alone. The ids come from the
 * record classes, except the one written out here for the vouchers. The caller owns the controller
 * it gets back, and the window it passes goes on to the constructor unchanged.
 */
#include "lists/browse/TableMethods.h"

#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Objet.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Villes.h"
#include "lists/browse/methods/MethodActivity.h"
#include "lists/browse/methods/MethodAdresses.h"
#include "lists/browse/methods/MethodArtFourn.h"
#include "lists/browse/methods/MethodArticles.h"
#include "lists/browse/methods/MethodClients.h"
#include "lists/browse/methods/MethodContacts.h"
#include "lists/browse/methods/MethodCountry.h"
#include "lists/browse/methods/MethodSimpleKinds.h"

namespace {
// The vouchers' table has no record view of its own.
constexpr uint32_t kBons = 16967;
} // namespace

// The result is never null, since an id without a case still gets the base controller. Two cases
// with the same id would not compile, so a table cannot be given two controllers here.
std::unique_ptr<CBrowseGridMethod> MakeBrowseGridMethod(uint32_t tableId, CWnd* owner) {
    switch (tableId) {
    case tx::rec::Adresses::kTable:
        return std::make_unique<CBrowseGridMethodAdresses>(owner);
    case tx::rec::ArtFourn::kTable:
        return std::make_unique<CBrowseGridMethodArtFourn>(owner);
    case tx::rec::Article::kTable:
        return std::make_unique<CBrowseGridMethodArticles>(owner);
    case kBons:
        return std::make_unique<CBrowseGridMethodBA>(owner);
    case tx::rec::Client::kTable:
        return std::make_unique<CBrowseGridMethodClients>(owner);
    case tx::rec::Contacts::kTable:
        return std::make_unique<CBrowseGridMethodContacts>(owner);
    case tx::rec::Villes::kTable:
        return std::make_unique<CBrowseGridMethodCP>(owner);
    case tx::rec::Depart::kTable:
        return std::make_unique<CBrowseGridMethodDepart>(owner);
    case tx::rec::Fourn::kTable:
        return std::make_unique<CBrowseGridMethodFourn>(owner);
    case tx::rec::Objet::kTable:
        return std::make_unique<CBrowseGridMethodObjet>(owner);
    case tx::rec::Representant::kTable:
        return std::make_unique<CBrowseGridMethodRepresentant>(owner);
    default:
        // A table needs a case only when its list has a controller class of its own. A new class
        // is not created by this function until its case is added above.
        return std::make_unique<CBrowseGridMethod>(owner);
    }
}

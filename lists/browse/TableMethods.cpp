#include "lists/browse/TableMethods.h"

#include "lists/browse/methods/MethodActivity.h"
#include "lists/browse/methods/MethodAdresses.h"
#include "lists/browse/methods/MethodArtFourn.h"
#include "lists/browse/methods/MethodArticles.h"
#include "lists/browse/methods/MethodClients.h"
#include "lists/browse/methods/MethodContacts.h"
#include "lists/browse/methods/MethodCountry.h"
#include "lists/browse/methods/MethodSimpleKinds.h"

namespace {
enum : uint32_t {
    kArtFourn = 1097,
    kArticles = 1116,
    kClients = 1190,
    kDepart = 1349,
    kFourn = 1427,
    kRepresentant = 2118,
    kVilles = 2145,
    kContacts = 14979,
    kObjets = 16128,
    kBons = 16967,
    kAdresses = 22765
};
} // namespace

std::unique_ptr<CBrowseGridMethod> MakeBrowseGridMethod(uint32_t tableId, CWnd* owner) {
    switch (tableId) {
    case kAdresses:
        return std::make_unique<CBrowseGridMethodAdresses>(owner);
    case kArtFourn:
        return std::make_unique<CBrowseGridMethodArtFourn>(owner);
    case kArticles:
        return std::make_unique<CBrowseGridMethodArticles>(owner);
    case kBons:
        return std::make_unique<CBrowseGridMethodBA>(owner);
    case kClients:
        return std::make_unique<CBrowseGridMethodClients>(owner);
    case kContacts:
        return std::make_unique<CBrowseGridMethodContacts>(owner);
    case kVilles:
        return std::make_unique<CBrowseGridMethodCP>(owner);
    case kDepart:
        return std::make_unique<CBrowseGridMethodDepart>(owner);
    case kFourn:
        return std::make_unique<CBrowseGridMethodFourn>(owner);
    case kObjets:
        return std::make_unique<CBrowseGridMethodObjet>(owner);
    case kRepresentant:
        return std::make_unique<CBrowseGridMethodRepresentant>(owner);
    default:
        return std::make_unique<CBrowseGridMethod>(owner);
    }
}

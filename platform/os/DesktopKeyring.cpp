/*
 * Finds, keeps and removes named secrets in the session's keyring through blocking libsecret
 * calls. Lookup, Store and Clear share one path: they test for the bus, turn the name into UTF-8,
 * call libsecret with the common schema and let Failed judge and free the error. Texts are Cp1252
 * on the program's side and UTF-8 in the keyring.
 */
#include "platform/os/DesktopKeyring.h"

#include "core/Cp1252.h"

#include <libsecret/secret.h>

#include <cstdlib>

namespace tx::os::keyring {

namespace {

// One attribute, the secret's name, so that every secret of the program is found by it alone.
const SecretSchema kPasswordSchema = {
    "org.tarlenix.Password",
    SECRET_SCHEMA_NONE,
    {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr};

// True, and the error released, when a call failed.
bool Failed(GError* error) {
    // GLib leaves the pointer null on success. After a true answer the caller must not touch the
    // error again.
    if (!error)
        return false;
    g_error_free(error);
    return true;
}

} // namespace

// A variable that is set but empty counts as no bus.
bool SessionHasBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address && *address;
}

std::optional<Chaine> Lookup(const Chaine& name) {
    if (!SessionHasBus())
        return std::nullopt;
    const std::string key = tx::core::Cp1252ToUtf8(name.c_str());
    GError* error = nullptr;
    // The name and value pairs must match the schema, and the last null closes the variable
    // argument list.
    gchar* found = secret_password_lookup_sync(&kPasswordSchema, nullptr, &error, "name",
                                               key.c_str(), nullptr);
    if (Failed(error))
        return std::nullopt;
    Chaine secret;
    // Null without an error means that nothing is kept under the name: `secret` then stays empty,
    // which looks the same as a kept empty text.
    if (found) {
        secret = tx::core::Utf8ToCp1252Lossy(found).c_str();
        // The text came from libsecret and goes back through its own function, which wipes it
        // before freeing; the copy must be made first.
        secret_password_free(found);
    }
    return secret;
}

bool Store(const Chaine& name, const Chaine& secret) {
    if (!SessionHasBus())
        return false;
    const std::string key = tx::core::Cp1252ToUtf8(name.c_str());
    // The label is for people browsing their keyring; lookups go by the "name" attribute.
    const std::string label = "Tarlenix: " + key;
    const std::string value = tx::core::Cp1252ToUtf8(secret.c_str());
    GError* error = nullptr;
    const gboolean stored =
        secret_password_store_sync(&kPasswordSchema, SECRET_COLLECTION_DEFAULT, label.c_str(),
                                   value.c_str(), nullptr, &error, "name", key.c_str(), nullptr);
    // Failed comes first so that the error is released whatever `stored` says.
    return !Failed(error) && stored;
}

bool Clear(const Chaine& name) {
    if (!SessionHasBus())
        return false;
    const std::string key = tx::core::Cp1252ToUtf8(name.c_str());
    GError* error = nullptr;
    // The returned value is ignored: it is false when there was nothing to remove, which counts as
    // success here.
    secret_password_clear_sync(&kPasswordSchema, nullptr, &error, "name", key.c_str(), nullptr);
    return !Failed(error);
}

} // namespace tx::os::keyring

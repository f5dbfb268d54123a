// Users in the machine-wide settings, passwords as salted PBKDF2 hashes.
#include "users/UserLogin.h"

#include "platform/os/RegKey.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <algorithm>
#include <string>

namespace {
constexpr int kIterations = 100000;
constexpr int kHashBytes = 32;
constexpr int kMaxName = 20;

const Chaine kUsersKey = "Users";

QByteArray Derive(const Chaine& password, const QByteArray& salt) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                              QByteArray(password.c_str(), password.GetLength()),
                                              salt, kIterations, kHashBytes);
}

Chaine Hex(const QByteArray& bytes) {
    return Chaine(bytes.toHex().constData());
}

ERegKey UserKey(const Chaine& name) {
    return ERegKey(ERegKey(kRegAppMachine, kUsersKey), name);
}
} // namespace

bool EUserLogin::IsValidName(const Chaine& name) {
    return !name.IsEmpty() && name.GetLength() <= kMaxName && name.FindChar('\\') < 0;
}

EUserLogin& EUserLogin::Instance() {
    static EUserLogin login;
    return login;
}

bool EUserLogin::IsLoginActive() const {
    return ERegKey(kRegAppMachine, kUsersKey).GetSubKeyNames().GetSize() > 0;
}

bool EUserLogin::SetUser(const Chaine& name, const Chaine& password) {
    if (!IsValidName(name))
        return false;
    QByteArray salt(16, '\0');
    for (char& c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    const ERegKey key = UserKey(name);
    return ERegValue(key, "Salt").Set(Hex(salt)) &&
           ERegValue(key, "Hash").Set(Hex(Derive(password, salt)));
}

bool EUserLogin::CheckPassword(const Chaine& name, const Chaine& password) const {
    if (!IsValidName(name))
        return false;
    const ERegKey key = UserKey(name);
    const Chaine salt = ERegValue(key, "Salt").Get("");
    const Chaine hash = ERegValue(key, "Hash").Get("");
    if (salt.IsEmpty() || hash.IsEmpty())
        return false;
    const QByteArray derived = Derive(password, QByteArray::fromHex(salt.c_str())).toHex();
    // Compared in full whatever the first difference, so the time tells nothing.
    const QByteArray stored(hash.c_str(), hash.GetLength());
    if (derived.size() != stored.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < derived.size(); ++i)
        diff |= static_cast<unsigned char>(derived[i] ^ stored[i]);
    return diff == 0;
}

std::vector<Chaine> EUserLogin::GetUsers() const {
    const PTableau<Chaine> names = ERegKey(kRegAppMachine, kUsersKey).GetSubKeyNames();
    std::vector<Chaine> users;
    for (int i = 0; i < names.GetSize(); ++i)
        users.push_back(names[i]);
    std::sort(users.begin(), users.end(),
              [](const Chaine& a, const Chaine& b) { return std::string(a.c_str()) < b.c_str(); });
    return users;
}

bool EUserLogin::UserExists(const Chaine& name) const {
    return IsValidName(name) && ERegValue(UserKey(name), "Hash").Exists();
}

bool EUserLogin::DeleteUser(const Chaine& name) {
    if (!UserExists(name))
        return false;
    ERegKey key = UserKey(name);
    return key.Delete();
}

bool EUserLogin::SetDeniedCommands(const Chaine& name, const Chaine& commands) {
    if (!IsValidName(name))
        return false;
    return ERegValue(UserKey(name), "Denied").Set(commands);
}

Chaine EUserLogin::GetDeniedCommands(const Chaine& name) const {
    return IsValidName(name) ? ERegValue(UserKey(name), "Denied").Get("") : Chaine();
}

bool EUserLogin::HasCommandRight(unsigned nID) const {
    return !IsDenied(Chaine(std::to_string(nID).c_str()));
}

bool EUserLogin::HasOperationRight(const Chaine& name) const {
    return !IsDenied(name);
}

bool EUserLogin::IsDenied(const Chaine& entry) const {
    if (m_current.IsEmpty() || !IsLoginActive())
        return false;
    const Chaine denied = GetDeniedCommands(m_current);
    for (int i = 0; i < denied.FieldCount(';'); ++i)
        if (denied.Field(';', i) == entry)
            return true;
    return false;
}

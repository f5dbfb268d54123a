// The program's users and the current one: each user is a name and a password kept only as a
// salted, slow hash (PBKDF2-SHA256) in the machine-wide settings, key "Users\<name>". While no
// user is declared the login is off and the program runs for the one local user.
#pragma once

#include "core/Chaine.h"

#include <vector>

class EUserLogin {
public:
    static EUserLogin& Instance();

    // A user name: 1 to 20 characters, no backslash.
    static bool IsValidName(const Chaine& name);

    // A login is asked when at least one user is declared.
    bool IsLoginActive() const;
    // Declares `name` (at most 20 characters) or changes its password.
    bool SetUser(const Chaine& name, const Chaine& password);
    bool CheckPassword(const Chaine& name, const Chaine& password) const;
    // The declared users, in name order.
    std::vector<Chaine> GetUsers() const;
    bool UserExists(const Chaine& name) const;
    // Removes `name` and its rights; the last user removed turns the login off.
    bool DeleteUser(const Chaine& name);

    // The commands and restricted operations `name` may not use, kept as "Denied"
    // ("6262;6197;Tarlen.DepointageReglementsClient").
    bool SetDeniedCommands(const Chaine& name, const Chaine& commands);
    Chaine GetDeniedCommands(const Chaine& name) const;
    // Whether the current user may use command `nID`; everyone may while the login is off.
    bool HasCommandRight(unsigned nID) const;
    // Whether the current user may enter the restricted operation `name`; everyone may while
    // the login is off.
    bool HasOperationRight(const Chaine& name) const;

    const Chaine& GetCurrentUser() const { return m_current; }
    void SetCurrentUser(const Chaine& name) { m_current = name; }

private:
    bool IsDenied(const Chaine& entry) const;

    Chaine m_current;
};

// plenora-dbkey: prints the raw key of a database password, so that the
// sqlcipher shell can open any database of an installation:
//
//   $ plenora-dbkey            (type the password; it is not echoed)
//   x'3f…'
//   $ sqlcipher MDB/System/System.mdb
//   sqlite> PRAGMA key = "x'3f…'";
//
// The password is read from the first line of standard input (never from the
// command line, where other users could see it in the process list).

#include "platform/db/DbError.h"
#include "platform/db/KeyDerivation.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {

std::string readPassword()
{
    const bool tty = isatty(STDIN_FILENO);
    termios saved{};
    if (tty) {
        std::fputs("Password: ", stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1) {
        const bool help = std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0;
        std::fputs("usage: plenora-dbkey < password-file\n"
                   "Reads a database password from the first line of standard input and prints\n"
                   "its raw key x'...' for PRAGMA key in the sqlcipher shell.\n",
                   help ? stdout : stderr);
        return help ? 0 : 2;
    }
    std::string password = readPassword();
    if (password.empty()) {
        std::fputs("plenora-dbkey: an empty password means an unencrypted file (no key)\n", stderr);
        return 1;
    }
    try {
        const QByteArray key = platform::db::KeyDerivation::keyLiteral(QString::fromStdString(password));
        std::fill(password.begin(), password.end(), '\0');
        std::fwrite(key.constData(), 1, size_t(key.size()), stdout);
        std::fputs("\n", stdout);
    } catch (const platform::db::DbError &e) {
        std::fprintf(stderr, "plenora-dbkey: %s\n", e.what());
        return 1;
    }
    return 0;
}

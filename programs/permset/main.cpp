// permset: shows and changes the access-control lists of files and folders.
#include "permset/Console.h"
#include "permset/Messages.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(true);
    permset::Console console{std::cin, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1};
    return permset::exitStatus(permset::runPermset(argc, argv, console));
}

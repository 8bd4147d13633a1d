/*
 * Finds the home folder from $HOME, falling back to the password entry of the real user ID, and
 * takes only an absolute path from either.
 */
#include "common/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace common {

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/'
               ? std::string(entry->pw_dir)
               : std::string();
}

}  // namespace common

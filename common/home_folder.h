#pragma once
// The user's home folder, for the programs' default places.

#include <string>

namespace common {

/// The user's home: $HOME when it holds an absolute path, else the home of the password database;
/// empty when neither knows one. A shared folder such as /tmp never stands in for it.
std::string homeFolder();

}  // namespace common

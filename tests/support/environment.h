#pragma once
// Environment variables that a test changes, put back as they were when it ends.

#include <stdlib.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirta7::testing {

class SavedEnvironment {
  public:
    /// Notes the variables' values (or their absence) now.
    explicit SavedEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    /// Gives each variable its noted value back, or removes it when it had none.
    ~SavedEnvironment() {
        for (const auto& [name, value] : saved_) set(name.c_str(), value ? value->c_str() : nullptr);
    }
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

    /// Removes every noted variable.
    void removeAll() const {
        for (const auto& entry : saved_) ::unsetenv(entry.first.c_str());
    }

    /// Sets a variable, or removes it for nullptr.
    static void set(const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace mirta7::testing

#pragma once
// The text inspector's command table. Each module adds its functions in a file <module>_commands.cpp:
//
//   const mirta7text::Registrar registrar{{
//       {"textKind", {}, [](const mirta7text::Options&) {
//            return [](const std::u16string& in) -> mirta7text::Value { return mirta7::textKind(in); };
//        }},
//   }};

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace mirta7text {

/// One result line: a JSON string, an integer, or an array of strings.
using Value = std::variant<std::u16string, long long, std::vector<std::u16string>>;

/// Turns one input into its result. It may keep state from one input line to the next.
using LineHandler = std::function<Value(const std::u16string& input)>;

/// The --NAME VALUE options of one run.
class Options {
  public:
    void set(const std::string& name, std::u16string value) { values_[name] = std::move(value); }
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    std::u16string get(const std::string& name, std::u16string fallback = {}) const {
        auto it = values_.find(name);
        return it == values_.end() ? fallback : it->second;
    }

  private:
    std::map<std::string, std::u16string> values_;
};

struct Command {
    std::string name;
    std::vector<std::string> options;  ///< the option names it accepts, without "--"
    std::function<LineHandler(const Options&)> make;
};

/// Adds commands to the table at start-up.
struct Registrar {
    Registrar(std::initializer_list<Command> commands);
};

/// All registered commands by name.
const std::map<std::string, Command>& commands();

}  // namespace mirta7text

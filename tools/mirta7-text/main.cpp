// mirta7-text FUNCTION [--NAME VALUE ...]: runs one text rule over standard input, one input per line,
// and prints one JSON result per line. The quickest way to try a rule by hand.

#include <iostream>
#include <string>

#include "command.h"
#include "common/utf.h"
#include "json.h"

namespace mirta7text {

namespace {

// A function-local static, so Registrars in other files' static initializers can add to it
// whatever order those files start in.
std::map<std::string, Command>& table() {
    static std::map<std::string, Command> commands;
    return commands;
}

}  // namespace

Registrar::Registrar(std::initializer_list<Command> list) {
    // emplace keeps the first command registered under a name; a later duplicate is ignored.
    for (const auto& command : list) table().emplace(command.name, command);
}

const std::map<std::string, Command>& commands() { return table(); }

}  // namespace mirta7text

namespace {

// Lists the registered names in the map's sorted order; 2 is the exit status for every usage
// error.
int usage(const std::string& problem) {
    std::cerr << "mirta7-text: " << problem
              << "\nusage: mirta7-text FUNCTION [--NAME VALUE ...] < inputs\nfunctions:";
    for (const auto& [name, command] : mirta7text::commands()) {
        std::cerr << ' ' << name;
    }
    std::cerr << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace mirta7text;
    if (argc < 2) return usage("no function named");
    const auto found = commands().find(argv[1]);
    if (found == commands().end()) return usage(std::string("unknown function: ") + argv[1]);
    const Command& command = found->second;

    Options options;
    // Arguments go in NAME VALUE pairs. A flag without the "--" prefix gets an empty name, which
    // no accepted option matches, so it is reported as unknown.
    for (int i = 2; i < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string name = flag.rfind("--", 0) == 0 ? flag.substr(2) : std::string();
        bool known = false;
        for (const auto& accepted : command.options) known = known || accepted == name;
        if (!known) return usage("unknown option for " + command.name + ": " + flag);
        if (i + 1 >= argc) return usage("option without a value: " + flag);
        options.set(name, common::fromUtf8(argv[i + 1]));
    }

    // Made once for the run, so any state the handler keeps carries from one line to the next.
    LineHandler handler = command.make(options);
    std::string line;
    long lineNumber = 0;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        std::u16string input;
        // A line that starts with a quote must be a whole JSON literal; any other line is taken as
        // raw UTF-8. So an input beginning with '"' can only be given in escaped form.
        if (!line.empty() && line.front() == '"') {
            auto parsed = parseJsonString(line);
            if (!parsed) {
                std::cerr << "mirta7-text: line " << lineNumber << ": not a JSON string literal\n";
                // Stops at the first bad line; results for earlier lines have already been
                // printed.
                return 2;
            }
            input = std::move(*parsed);
        } else {
            input = common::fromUtf8(line);
        }
        std::cout << toJson(handler(input)) << '\n';
    }
    return 0;
}

#pragma once
// Where the Debian packages put the source dictionaries, and reading all of them.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "mkdict/builder.h"

namespace mkdict {

/// A file the builder reads and the Debian package that installs it.
struct SourceFile {
    std::string_view package;
    std::string_view path;
};

inline constexpr SourceFile espdicIndex{"dict-freedict-epo-eng", "/usr/share/dictd/freedict-epo-eng.index"};
inline constexpr SourceFile espdicBody{"dict-freedict-epo-eng", "/usr/share/dictd/freedict-epo-eng.dict.dz"};
inline constexpr SourceFile edictFile{"edict", "/usr/share/edict/edict"};
inline constexpr SourceFile engJpnIndex{"dict-freedict-eng-jpn", "/usr/share/dictd/freedict-eng-jpn.index"};
inline constexpr SourceFile engJpnBody{"dict-freedict-eng-jpn", "/usr/share/dictd/freedict-eng-jpn.dict.dz"};
inline constexpr SourceFile fraJpnIndex{"dict-freedict-fra-jpn", "/usr/share/dictd/freedict-fra-jpn.index"};
inline constexpr SourceFile fraJpnBody{"dict-freedict-fra-jpn", "/usr/share/dictd/freedict-fra-jpn.dict.dz"};
inline constexpr SourceFile jpnFraIndex{"dict-freedict-jpn-fra", "/usr/share/dictd/freedict-jpn-fra.index"};
inline constexpr SourceFile jpnFraBody{"dict-freedict-jpn-fra", "/usr/share/dictd/freedict-jpn-fra.dict.dz"};
inline constexpr SourceFile apertiumEoEn{"apertium-eo-en",
                                         "/usr/share/apertium/apertium-eo-en/eo-en.autobil.bin"};
inline constexpr SourceFile apertiumFrEo{"apertium-eo-fr",
                                         "/usr/share/apertium/apertium-eo-fr/fr-eo.autobil.bin"};

inline constexpr std::array<SourceFile, 11> sourceFiles{espdicIndex, espdicBody,   edictFile,   engJpnIndex,
                                                        engJpnBody,  fraJpnIndex,  fraJpnBody,  jpnFraIndex,
                                                        jpnFraBody,  apertiumEoEn, apertiumFrEo};

/// The package providing lt-proc, which reads Apertium's files.
inline constexpr std::string_view ltProcPackage = "lttoolbox";

/// Reads every source below root ("" for the system itself; tests give a folder that mirrors the layout).
/// progress gets one line per stage. On failure returns false; error names the file and, for a missing
/// one, the package to install.
bool loadSources(const std::string& root, const std::string& ltProc, SourceData& data,
                 const std::function<void(const std::string&)>& progress, std::string& error);

}  // namespace mkdict

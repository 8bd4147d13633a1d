#include "yomitori/kakasi_reading.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" {
#include <libkakasi.h>
}

#include "common/iconv_text.h"
#include "common/utf.h"

namespace yomitori {
namespace {

// KAKASI's process-wide state is taken by the service that is alive.
std::atomic_bool kakasiTaken{false};

struct KakasiDictionary {
    std::array<const char*, 2> variables;  // the environment names KAKASI looks at, in its order
    const char* defaultPath;
};

// KAKASI ends the whole process when one of its dictionaries cannot be opened, so both are checked first.
constexpr std::array<KakasiDictionary, 2> kKakasiDictionaries = {{
    {{"KANWADICTPATH", "KANWADICT"}, "/usr/share/kakasi/kanwadict"},
    {{"ITAIJIDICTPATH", "ITAIJIDICT"}, "/usr/share/kakasi/itaijidict"},
}};

bool dictionariesReadable() {
    for (const KakasiDictionary& dictionary : kKakasiDictionaries) {
        const char* path = dictionary.defaultPath;
        for (const char* variable : dictionary.variables) {
            if (const char* value = std::getenv(variable)) {
                path = value;
                break;
            }
        }
        if (::access(path, R_OK) != 0) return false;
    }
    return true;
}

struct KakasiResultFree {
    void operator()(char* text) const { ::kakasi_free(text); }
};

class KakasiReading final : public ReadingService {
  public:
    KakasiReading(common::Iconv toEucJp, common::Iconv fromEucJp)
        : toEucJp_(std::move(toEucJp)), fromEucJp_(std::move(fromEucJp)) {}
    KakasiReading(const KakasiReading&) = delete;
    KakasiReading& operator=(const KakasiReading&) = delete;
    ~KakasiReading() override {
        ::kakasi_close_kanwadict();
        kakasiTaken = false;
    }

    std::optional<std::u16string> reading(std::u16string_view text) override {
        // KAKASI reads up to a zero byte; such a text is not one it can be given.
        if (text.find(u'\0') != std::u16string_view::npos) return std::nullopt;
        auto eucJp = common::convertText(toEucJp_, common::toUtf8(text), common::BadInput::Fail);
        if (!eucJp) return std::nullopt;
        const std::unique_ptr<char, KakasiResultFree> result(::kakasi_do(eucJp->data()));
        if (!result) return std::nullopt;
        const auto utf8 = common::convertText(fromEucJp_, result.get(), common::BadInput::Fail);
        if (!utf8) return std::nullopt;
        return common::fromUtf8(*utf8);
    }

  private:
    common::Iconv toEucJp_;
    common::Iconv fromEucJp_;
};

}  // namespace

std::unique_ptr<ReadingService> openKakasiReading() {
    common::Iconv toEucJp = common::openIconv("EUC-JP", "UTF-8");
    common::Iconv fromEucJp = common::openIconv("UTF-8", "EUC-JP");
    if (!toEucJp || !fromEucJp || !dictionariesReadable() || kakasiTaken.exchange(true)) return nullptr;
    // Kanji to hiragana; everything else passes as it stands.
    std::array<char*, 4> options = {const_cast<char*>("kakasi"), const_cast<char*>("-JH"),
                                    const_cast<char*>("-ieuc"), const_cast<char*>("-oeuc")};
    if (::kakasi_getopt_argv(static_cast<int>(options.size()), options.data()) != 0) {
        ::kakasi_close_kanwadict();
        kakasiTaken = false;
        return nullptr;
    }
    return std::make_unique<KakasiReading>(std::move(toEucJp), std::move(fromEucJp));
}

}  // namespace yomitori

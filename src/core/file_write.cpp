#include "core/file_write_parts.h"

#include <random>

namespace lumerata {

namespace {

constexpr char kRandomSuffixAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomSuffixLength = 6;

}  // namespace

std::string RandomSuffix() {
    std::random_device device;
    std::string suffix(kRandomSuffixLength, ' ');
    for (char& c : suffix) {
        c = kRandomSuffixAlphabet[device() % (sizeof kRandomSuffixAlphabet - 1)];
    }
    return suffix;
}

Path TemporaryBeside(const Path& path, std::string_view suffix) {
    Path temporary = path;
    temporary += ".tmp-";
    temporary += suffix;
    return temporary;
}

bool IsOwnTemporaryName(const Path& name, const Path& target) {
    const Path::string_type& text = name.native();
    const Path::string_type prefix = TemporaryBeside(target.filename(), "").native();
    if (text.size() != prefix.size() + kRandomSuffixLength ||
        text.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::string_view alphabet = kRandomSuffixAlphabet;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        const auto code = static_cast<unsigned long>(text[i]);
        if (code >= 128 || alphabet.find(static_cast<char>(code)) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool SaveByRenameOrInPlace(const Path& target, std::string_view content, bool renameKeepsTheFile,
                           const std::function<RenameOutcome()>& replaceByRename) {
    if (renameKeepsTheFile) {
        switch (replaceByRename()) {
            case RenameOutcome::Replaced:
                RemoveOldLeftovers(target);
                return true;
            case RenameOutcome::Failed:
                return false;
            case RenameOutcome::Impossible:
                break;
        }
    }
    if (!WriteInPlace(target, content)) {
        return false;
    }
    RemoveOldLeftovers(target);
    return true;
}

}  // namespace lumerata

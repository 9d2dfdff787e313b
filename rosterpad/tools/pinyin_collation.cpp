#include "rosterpad/tools/pinyin_collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <stdexcept>

#include "rosterpad/tools/surname_readings.h"
#include "shared/gbk.h"

namespace orvane::tools {

struct PinyinCollation::Impl {
    std::unique_ptr<icu::Collator> collator;
};

namespace {

// GBK to UTF-16 with the case of letters folded away, so that the collator,
// which keeps width and other fine differences, no longer sees case.
icu::UnicodeString folded(std::string_view gbkText) {
    const std::string utf8 = gbk::toUtf8(gbkText);
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
    s.foldCase();
    return s;
}

}  // namespace

PinyinCollation::PinyinCollation() : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    // The Chinese default collation is pinyin.
    impl_->collator.reset(icu::Collator::createInstance(icu::Locale("zh", "CN"), status));
    if (U_FAILURE(status) || !impl_->collator) {
        throw std::runtime_error("Chinese collation not available");
    }
    impl_->collator->setStrength(icu::Collator::TERTIARY);
    // Latin letters before Chinese characters (digits and symbols come first
    // anyway), as the Chinese locale of the desktop orders names.
    const int32_t order[] = {USCRIPT_LATIN, USCRIPT_HAN};
    impl_->collator->setReorderCodes(order, 2, status);
    if (U_FAILURE(status)) throw std::runtime_error("collation reordering failed");
}

PinyinCollation::~PinyinCollation() = default;

const PinyinCollation& PinyinCollation::instance() {
    static const PinyinCollation collation;
    return collation;
}

int PinyinCollation::compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = impl_->collator->compare(folded(a), folded(b), status);
    if (U_FAILURE(status)) throw std::runtime_error("collation failed");
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

std::string PinyinCollation::sortKey(std::string_view gbkText) const {
    const icu::UnicodeString s = folded(gbkText);
    std::string key(64, '\0');
    int32_t n = impl_->collator->getSortKey(s, reinterpret_cast<uint8_t*>(key.data()),
                                            static_cast<int32_t>(key.size()));
    if (n > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(n));
        n = impl_->collator->getSortKey(s, reinterpret_cast<uint8_t*>(key.data()), n);
    }
    key.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return key;
}

std::string PinyinCollation::surnameSortKey(std::string_view gbkName) const {
    // A sort key ends in its only zero byte, so the first key decides before
    // the second is looked at.
    const std::string own = sortKey(gbkName);
    const std::string text = surnameSortText(gbkName);
    return (text == gbkName ? own : sortKey(text)) + own;
}

}  // namespace orvane::tools

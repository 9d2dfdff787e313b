/*
 * Checks an exam name by its trimmed byte length and by walking whole GBK characters for file-name
 * punctuation, and builds the two-line file-name caption by cutting only at GBK character
 * boundaries.
 */
#include "rosterpad/document/save_rules.h"

#include "shared/gbk.h"

namespace orvane {

bool isFileNamePunctuation(char c) {
    static constexpr std::string_view kRefused = "\"*/:<>?\\|";
    return kRefused.find(c) != std::string_view::npos;
}

ExamNameVerdict checkExamNameForSave(std::string_view examName) {
    ExamNameVerdict v;
    v.trimmed = std::string(gbk::trim(examName));
    // The length check comes first, so a short name that also holds punctuation reports TooShort;
    // trimmed is filled in every verdict.
    if (v.trimmed.size() < 10) {
        v.check = ExamNameCheck::TooShort;
        return v;
    }
    const auto starts = gbk::characterStarts(v.trimmed);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : v.trimmed.size();
        if (end - starts[k] == 1 && isFileNamePunctuation(v.trimmed[starts[k]])) {
            v.check = ExamNameCheck::Punctuation;
            return v;
        }
    }
    return v;
}

std::string saveFileCaption(std::string_view fileName) {
    std::string text = gbk::lit("文件名:");
    if (fileName.size() < 60) {
        text += fileName;
    } else {
        text += gbk::cutToBytes(fileName, 54);
        text += gbk::lit("……");
    }
    const std::size_t cut = gbk::cutToBytes(text, 34).size();
    return text.substr(0, cut) + "\r\n" + text.substr(cut);
}

}  // namespace orvane

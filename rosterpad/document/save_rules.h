#pragma once
// Rules of the save panel: the exam-name check before a document's first save
// (the exam name becomes the proposed file name) and the two-line caption of
// the file-name label. GBK bytes in and out.

#include <string>
#include <string_view>

namespace orvane {

// The nine characters a file name cannot hold: " * / : < > ? \ |
bool isFileNamePunctuation(char c);

// The exam-name edit drops these characters as they are typed.
inline bool examNameKeyAccepted(char32_t c) {
    return c > 0x7F || !isFileNamePunctuation(static_cast<char>(c));
}

enum class ExamNameCheck {
    Ok,
    TooShort,     // fewer than 10 bytes after trimming
    Punctuation,  // holds one of the nine characters
};

struct ExamNameVerdict {
    ExamNameCheck check = ExamNameCheck::Ok;
    std::string trimmed;  // the name trimmed of blanks and control characters
};

// Checks an exam name for a first save. Whole characters are looked at: the
// second byte of a double-byte character is never taken for punctuation.
ExamNameVerdict checkExamNameForSave(std::string_view examName);

// The file-name label: "文件名:" + name (names of 60 bytes and more cut to 53
// or 54 bytes + "……"), broken after byte 33 or 34 into two lines joined by CR
// LF, never inside a double-byte character.
std::string saveFileCaption(std::string_view fileName);

}  // namespace orvane

/*
 * Builds the canonical roster text field by field, hashes it with OpenSSL's SHA-256 and renders
 * the digest as upper-case hex through the scrambler's hex helper. canonicalRosterText fixes the
 * order of the fields, so rosters with equal facts give the same text and the same fingerprint
 * whatever else their files hold. shortFingerprint only cuts and groups a hex string that has
 * already been computed.
 */
#include "shared/roster_fingerprint.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "shared/gbk.h"
#include "shared/scramble.h"

namespace orvane {

namespace {

// The length prefix counts the trimmed bytes, so a text holding a line break or a colon cannot
// pass for the start of another field: "  abc " under key exam gives "exam 3:abc\n".
void textField(std::string& out, std::string_view key, std::string_view text) {
    const std::string_view trimmed = gbk::trim(text);
    out.append(key);
    out += ' ';
    out += std::to_string(trimmed.size());
    out += ':';
    out.append(trimmed);
    out += '\n';
}

void numberField(std::string& out, std::string_view key, long long n) {
    out.append(key);
    out += ' ';
    out += std::to_string(n);
    out += '\n';
}

// A missing entry reads as empty text, and so does a negative index, which becomes a huge size_t.
std::string_view nth(const std::vector<std::string>& list, int i) {
    return static_cast<std::size_t>(i) < list.size() ? std::string_view(list[i])
                                                     : std::string_view();
}

}  // namespace

std::string canonicalRosterText(const RosterFacts& f) {
    std::string out = "orvane-roster 1\n";
    textField(out, "exam", f.examName);
    numberField(out, "rooms", f.roomCount);
    numberField(out, "backup-rooms", f.backupRoomCount);
    numberField(out, "groups", f.groupCount);
    if (f.consecutiveNumbering) {
        out += "numbering consecutive\n";
        numberField(out, "start-number", f.startNumber);
    } else {
        out += "numbering custom\n";
        for (int i = 0; i < f.groupCount; ++i) textField(out, "room", nth(f.customRoomNames, i));
    }
    for (int i = 0; i < f.groupCount; ++i) {
        textField(out, "teacher-a", nth(f.teacherNamesA, i));
        textField(out, "teacher-b", nth(f.teacherNamesB, i));
    }
    return out;
}

std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    return toHexText(std::string_view(reinterpret_cast<const char*>(digest), length));
}

std::string rosterFingerprint(const RosterFacts& facts) {
    return sha256Hex(canonicalRosterText(facts));
}

std::string shortFingerprint(std::string_view full) {
    const std::string_view head = full.substr(0, 12);
    std::string out;
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += '-';
        out += head[i];
    }
    return out;
}

}  // namespace orvane

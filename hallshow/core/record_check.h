#pragma once
// Checking a saved record of a drawing against the invigilation file: the
// record is rebuilt from the file, the recorded group of the first room and
// the recorded moments, and compared line by line, the verification block
// and its check sum included.

#include <string>
#include <string_view>

#include "hallshow/core/show_document.h"

namespace orvane::hallshow {

struct RecordCheck {
    bool matches = false;
    int line = 0;                // first line (from 1) that differs; 0 when the record matches
    std::string found;           // that line of the record (GBK); empty when the record ends there
    bool recordEnded = false;    // the record has no such line
    std::string expected;        // what the file makes of it (GBK)
    bool expectedEnded = false;  // the record should have ended before this line
    std::string fingerprint;     // the file's roster fingerprint
};

// A record's text in GBK: UTF-8 with or without a byte-order mark is
// converted, anything else is taken as GBK.
std::string recordTextAsGbk(std::string_view bytes);

// Compares the record's bytes with the record the file doc would give. The
// file path and save time of the record's header lines are taken as the
// record states them (the file may have been copied or saved again unchanged:
// the fingerprint and the rows decide); everything else is recomputed.
RecordCheck checkRecord(std::string_view recordBytes, const ShowDocument& doc);

}  // namespace orvane::hallshow

#pragma once
// Files the program finds beside itself ("images/ppt2.jpg", "music/B1.mp3").

#include <QString>

namespace orvane::hallshow {

// The existing file programFolder + relative ("/"-separated), each part
// matched without regard to case as the original platform does; empty when
// there is none.
QString findProgramFile(const QString& programFolder, const QString& relative);

}  // namespace orvane::hallshow

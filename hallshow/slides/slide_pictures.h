#pragma once
// The slide pictures: "images/ppt1.jpg" ... "images/ppt4.jpg" beside the
// program (names matched without regard to case), or the built-in picture
// when the file is missing or cannot be decoded.

#include <QImage>
#include <QString>

namespace orvane::hallshow {

// Slide picture n (1 title background, 2 list background, 3 and 4 the
// picture slides). Never a null image for n in 1..4.
QImage loadSlidePicture(const QString& programFolder, int n);

// The built-in picture n.
QImage builtInSlidePicture(int n);

}  // namespace orvane::hallshow

#pragma once
// The list slide's background, "images/ppt2.jpg" beside the program, read at
// every render of the list: a picture replaced while the program runs shows
// at the next render. It is decoded again only when the file found, its time
// or its size changed.

#include <QImage>
#include <QString>

namespace orvane::hallshow {

class ListBackground {
  public:
    explicit ListBackground(QString programFolder) : programFolder_(std::move(programFolder)) {}
    // The picture as the file now stands.
    const QImage& current();
    // The same at pixelScale device pixels per slide pixel (see
    // scaledListBackground), scaled again only when the picture or the scale
    // changed.
    const QImage& at(double pixelScale);

  private:
    QImage scaled_;
    QString programFolder_;
    QImage picture_;
    QString stamp_;  // file, time and size the picture was read from
};

}  // namespace orvane::hallshow

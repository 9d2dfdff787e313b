#pragma once
// The two controls of the drawing page: the picture that shows the list and
// takes the stop clicks, and the translucent bar laid over one group.

#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace orvane::hallshow {

// Shows a 1024 x 768 slide picture at the largest size that fits the control,
// centred, with black bars (one to one on a 1024 x 768 screen; a picture
// rendered for the control's size is drawn pixel for pixel). A left click, a
// double-click and the right button going down anywhere on the control are
// reported separately; a double-click's second release is not a click.
class DrawingPicture : public QWidget {
    Q_OBJECT
  public:
    explicit DrawingPicture(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Control coordinates of a rectangle given in slide pixels.
    QRect toControl(const QRect& pictureRect) const;
    // Where the slide lies on the control, between the bars.
    QRect slideArea() const;

  signals:
    void clicked();
    void doubleClicked();
    void rightPressed();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    QImage image_;
    bool afterDoubleClick_ = false;
};

// A colour bar from red through yellow to green laid over one group's names;
// mouse events pass through to the picture below.
class HighlightMark : public QWidget {
    Q_OBJECT
  public:
    explicit HighlightMark(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A label whose lines break between words where they can and anywhere else
// where they must, so that a long path without blanks stays inside the label
// instead of being cut off at both sides. The text is kept as given; only its
// painting differs from QLabel's.
class WrapAnywhereLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
    // The lines the text is painted in at the given width (CR LF or LF start
    // a new line).
    static QStringList wrappedLines(const QString& text, const QFont& font, int width);
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace orvane::hallshow

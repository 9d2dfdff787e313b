#pragma once
// A button drawn from three pictures, BASE_normal, BASE_hot (pointer over it)
// and BASE_pressed (see loadPicture), the size of the normal one. Its caption is
// part of the pictures, so showing it needs no font.

#include <QAbstractButton>
#include <QPixmap>

namespace orvane::ui {

class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(const QString& pictureBase, QWidget* parent);
    QSize sizeHint() const override { return normal_.size(); }

  signals:
    void pointerEntered();

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

  private:
    // The hot and pressed pictures are read when first shown, not at start.
    const QPixmap& picture(QPixmap& slot, const char* state);

    QString base_;
    QPixmap normal_, hot_, pressed_;
};

}  // namespace orvane::ui

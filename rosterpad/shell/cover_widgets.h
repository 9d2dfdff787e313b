#pragma once
// The picture buttons and the demo list of the cover page, the banner
// panel of the main page and the spin boxes of the counts panel.

#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>
#include <QWidget>

#include "ui_common/picture_button.h"

namespace orvane::rosterpad {

using ui::PictureButton;

// A spin box whose value changes only by the arrows and the arrow and page keys.
class ArrowSpinBox : public QSpinBox {
  public:
    using QSpinBox::QSpinBox;
    void makeTextReadOnly() { lineEdit()->setReadOnly(true); }
};

// The panel behind the demo items: a light-blue gradient.
class GradientPanel : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override;
};

// One demo item: transparent with a black caption; opaque with its gradient
// and a red caption while the pointer is over it.
class DemoItem : public QWidget {
    Q_OBJECT
  public:
    DemoItem(const QString& caption, QWidget* parent);
    bool highlighted() const { return hot_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QString caption_;
    bool hot_ = false;
};

// A panel that draws a picture stretched over its whole area.
class PicturePanel : public QWidget {
  public:
    PicturePanel(const QString& picture, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QPixmap picture_;
};

}  // namespace orvane::rosterpad

namespace orvane::rosterpad {

// Pages without tabs; only the current page is shown and it fills the control.
// Unlike a stacked layout it does not impose the largest page's minimum size
// on the window, so the small cover page and the large main page can share it.
class PageControl : public QWidget {
  public:
    using QWidget::QWidget;
    void addPage(QWidget* page);
    void setCurrentIndex(int index);
    int currentIndex() const { return current_; }
    QWidget* page(int index) const { return pages_.value(index); }

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    QList<QWidget*> pages_;
    int current_ = -1;
};

}  // namespace orvane::rosterpad

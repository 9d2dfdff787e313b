#pragma once
// Small controls of the slide editor and the playback page: a picture that
// stretches its image and reports the pointer, a text line that reports
// clicks, a scrolling caption and a colour button.

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "hallshow/core/slide_timing.h"

class QTimer;

namespace orvane::hallshow {

// An image stretched to the control, drawn smoothly. Reports clicks,
// double-clicks and the pointer entering or leaving.
class SlidePicture : public QWidget {
    Q_OBJECT
  public:
    explicit SlidePicture(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    bool isEmpty() const { return image_.isNull(); }

  signals:
    void clicked();
    void entered();
    void left();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

  private:
    QImage image_;
};

// A plain-text label that keeps its leading blanks and reports clicks and
// double-clicks; transparent unless marked as selected.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);
    // Draws the line on an opaque white box so that it stands out.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setTextColour(const QColor& c);

  signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

  private:
    bool selected_ = false;
};

// Places a title line in its box while it fits there and grows the box
// downwards where it does not, at most to the bottom edge limit, so that no
// line is cut off.
void fitTitleLabel(ClickLabel* label, const LabelBox& box, int limit);

// A text moving from right to left by one pixel per step, every stepMs while
// the label is shown.
class MarqueeLabel : public QWidget {
    Q_OBJECT
  public:
    MarqueeLabel(const QString& text, int stepMs, QWidget* parent = nullptr);
    QString text() const { return text_; }
    int scrollPosition() const { return x_; }
    QTimer* timer() const { return timer_; }

  public slots:
    void step();

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void changeEvent(QEvent* e) override;

  private:
    void measureText();  // the text's width in the current font

    QString text_;
    int x_ = 0;
    int textWidth_ = 0;
    QTimer* timer_;
};

// A button showing a colour swatch; its menu offers the plain colours and a
// colour dialog. chooseColour() acts as the user's choice.
class ColourButton : public QToolButton {
    Q_OBJECT
  public:
    explicit ColourButton(const QString& caption, QWidget* parent = nullptr);
    void setColour(const QColor& c);  // shows c, no signal
    QColor colour() const { return colour_; }

  public slots:
    void chooseColour(const QColor& c);

  signals:
    void colourChosen(const QColor& c);

  private:
    QColor colour_;
};

}  // namespace orvane::hallshow

#pragma once
// The editor page of the list slide: its toolbar (font, bold, size, columns
// and the side that takes the extra groups, colour, offset, duration) and
// the rendered list. It shows the list's look as the window holds it and
// reports each change the user makes.

#include <QColor>
#include <QWidget>

#include "hallshow/core/slide_look.h"

class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

namespace orvane::hallshow {

class ColourButton;
class SlidePicture;

class ListEditorPage : public QWidget {
    Q_OBJECT
  public:
    explicit ListEditorPage(QWidget* parent = nullptr);

    SlidePicture* picture() const { return picture_; }
    // Every control as the look says, without a report.
    void showLook(const ListLook& list);
    void showOffset(int offset);
    void showDuration(int seconds);  // the slider, without a report, and the label
    void showDurationLabel(int seconds);
    int duration() const;

  signals:
    void fontChosen(const QString& name);
    void boldChosen(bool bold);
    void largerClicked();
    void smallerClicked();
    void columnsChosen(int columns);
    void remainderSideChosen(bool left);
    void colourChosen(const QColor& colour);
    void offsetChosen(int offset);
    void durationChanged();

  private:
    QComboBox* listFontBox_ = nullptr;
    QToolButton* listBoldButton_ = nullptr;
    QToolButton* listLargerButton_ = nullptr;
    QToolButton* listSmallerButton_ = nullptr;
    QComboBox* listColumnsBox_ = nullptr;
    QToolButton* listColumnsLeftButton_ = nullptr;
    QToolButton* listColumnsRightButton_ = nullptr;
    ColourButton* listColourButton_ = nullptr;
    QComboBox* listOffsetBox_ = nullptr;
    QLabel* durationLabel_ = nullptr;
    QSlider* durationSlider_ = nullptr;
    SlidePicture* picture_ = nullptr;
};

}  // namespace orvane::hallshow

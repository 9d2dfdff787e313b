#pragma once
// The editor page of the title slide: the toolbar for the chosen title line
// (font, size, bold, italic, underline, alignment, colour, indent), the
// slide's duration, and the slide with its three lines. The window holds the
// look and the chosen line; the page shows them and reports the user's acts.

#include <QColor>
#include <QString>
#include <QWidget>

#include "hallshow/core/slide_look.h"
#include "hallshow/core/slide_timing.h"

class QComboBox;
class QLabel;
class QSlider;
class QToolButton;

namespace orvane::hallshow {

class ClickLabel;
class ColourButton;
class SlidePicture;

class TitleEditorPage : public QWidget {
    Q_OBJECT
  public:
    explicit TitleEditorPage(QWidget* parent = nullptr);

    SlidePicture* picture() const { return picture_; }
    ClickLabel* titleLine(TitleLine line) const;
    // The toolbar acts on a chosen line only.
    void enableToolbar(bool enabled);
    // The toolbar as the chosen line's look and indent say, without reports.
    void showLineLook(const TitleLineLook& look, int indent);
    void showDuration(int seconds);  // the slider, without a report, and the label
    void showDurationLabel(int seconds);
    int duration() const;
    // Fits the title lines into their boxes (see fitTitleLabel): the exam
    // name at most down to the examiner line, the others to five eighths of
    // the slide.
    void fitTitleLines();

    // What the toolbar holds now.
    QString fontName() const;
    QString fontSizeText() const;
    bool bold() const;
    bool italic() const;
    bool underline() const;
    int indent() const;

  signals:
    void lineClicked(int line);  // TitleLine as a number
    void pictureClicked();
    void fontChosen();
    void fontSizeChosen();
    void boldClicked();
    void italicClicked();
    void underlineClicked();
    void alignChosen(Align align);
    void colourChosen(const QColor& colour);
    void indentChosen();
    void durationChanged();

  private:
    QComboBox* titleFontBox_ = nullptr;
    QComboBox* titleFontSizeBox_ = nullptr;
    QToolButton* titleBoldButton_ = nullptr;
    QToolButton* titleItalicButton_ = nullptr;
    QToolButton* titleUnderlineButton_ = nullptr;
    QToolButton* titleAlignLeftButton_ = nullptr;
    QToolButton* titleAlignCentreButton_ = nullptr;
    QToolButton* titleAlignRightButton_ = nullptr;
    ColourButton* titleColourButton_ = nullptr;
    QComboBox* titleIndentBox_ = nullptr;
    QLabel* titleDurationLabel_ = nullptr;
    QSlider* titleDurationSlider_ = nullptr;
    SlidePicture* picture_ = nullptr;
    ClickLabel* titleDateLine_ = nullptr;
    ClickLabel* titleExamNameLine_ = nullptr;
    ClickLabel* titleExaminersLine_ = nullptr;
};

}  // namespace orvane::hallshow

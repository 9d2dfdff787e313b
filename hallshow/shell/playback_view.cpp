#include "hallshow/shell/playback_view.h"

#include <QFont>
#include <QPalette>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "hallshow/core/list_layout.h"
#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/slide_widgets.h"

namespace orvane::hallshow {

PlaybackView::PlaybackView(const QImage& titlePicture, const QImage& picture1,
                           const QImage& picture2, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("playbackPage"));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    playbackSlides_ = named(new QStackedWidget(this), "playbackSlides");
    fill->addWidget(playbackSlides_);

    const char* pages[] = {"playbackTitleSlide", "playbackListSlide", "playbackPicture1Slide",
                           "playbackPicture2Slide"};
    const char* pictures[] = {"playbackTitlePicture", "playbackListPicture", "playbackPicture1",
                              "playbackPicture2"};
    SlidePicture** targets[] = {&playbackTitlePicture_, &playbackListPicture_, &playbackPicture1_,
                                &playbackPicture2_};
    for (int i = 0; i < 4; ++i) {
        auto* page = named(new QWidget, pages[i]);
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        auto* picture = named(new SlidePicture(page), pictures[i]);
        l->addWidget(picture);
        connect(picture, &SlidePicture::clicked, this, &PlaybackView::slideClicked);
        *targets[i] = picture;
        playbackSlides_->addWidget(page);
    }
    playbackTitlePicture_->setImage(titlePicture);
    playbackPicture1_->setImage(picture1);
    playbackPicture2_->setImage(picture2);
    playbackDateLine_ = named(new ClickLabel(QString(), playbackTitlePicture_), "playbackDateLine");
    playbackExamNameLine_ =
        named(new ClickLabel(QString(), playbackTitlePicture_), "playbackExamNameLine");
    playbackExaminersLine_ =
        named(new ClickLabel(QString(), playbackTitlePicture_), "playbackExaminersLine");
    for (TitleLine line : kTitleLines) {
        ClickLabel* l = titleLine(line);
        const LabelBox b = playbackTitleBox(line);
        l->setGeometry(b.left, b.top, b.width, b.height);
        connect(l, &ClickLabel::clicked, this, &PlaybackView::slideClicked);
    }
    // As in the editor: wide lines wrap (fitExamNameBoxes).
    playbackExamNameLine_->setWordWrap(true);
    playbackExaminersLine_->setWordWrap(true);

    auto* endPage = named(new QWidget, "playbackEndSlide");
    auto* l = new QVBoxLayout(endPage);
    l->setContentsMargins(0, 0, 0, 0);
    playbackEndPanel_ = named(new ClickLabel(QString(), endPage), "playbackEndPanel");
    playbackEndPanel_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    playbackEndPanel_->setMargin(6);
    playbackEndPanel_->setAutoFillBackground(true);
    QPalette pal = playbackEndPanel_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    playbackEndPanel_->setPalette(pal);
    QFont endFont(QStringLiteral("宋体"));
    endFont.setPixelSize(pointsToPixels(9));
    playbackEndPanel_->setFont(endFont);
    l->addWidget(playbackEndPanel_);
    connect(playbackEndPanel_, &ClickLabel::clicked, this, &PlaybackView::endClicked);
    playbackSlides_->addWidget(endPage);
}

ClickLabel* PlaybackView::titleLine(TitleLine line) const {
    switch (line) {
        case TitleLine::Date:
            return playbackDateLine_;
        case TitleLine::Title:
            return playbackExamNameLine_;
        case TitleLine::Examiners:
            break;
    }
    return playbackExaminersLine_;
}

void PlaybackView::setListPicture(const QImage& list) {
    playbackListPicture_->setImage(list);
}

void PlaybackView::setSlide(PlaybackPage page) {
    playbackSlides_->setCurrentIndex(static_cast<int>(page));
}

void PlaybackView::setEndCaption(const QString& caption) {
    playbackEndPanel_->setText(caption);
}

void PlaybackView::focusSlide() {
    playbackSlides_->currentWidget()->setFocus();
}

void PlaybackView::fitTitleLines() {
    const LabelBox examiners = playbackTitleBox(TitleLine::Examiners);
    fitTitleLabel(playbackDateLine_, playbackTitleBox(TitleLine::Date), kSlideHeight);
    fitTitleLabel(playbackExamNameLine_, playbackTitleBox(TitleLine::Title), examiners.top);
    fitTitleLabel(playbackExaminersLine_, examiners, kSlideHeight);
}

}  // namespace orvane::hallshow

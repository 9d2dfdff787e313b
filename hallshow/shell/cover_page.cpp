#include "hallshow/shell/cover_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "ui_common/packed_picture.h"
#include "ui_common/picture_button.h"

namespace orvane::hallshow {

namespace {

// The cover picture: a deep blue field with the program's name, drawn ahead
// (scripts/assets/make-hallshow-cover.sh): decoding it is much quicker than
// painting its two large lines of text at start.
QPixmap coverPicture() {
    return ui::loadPicture(QStringLiteral(":/ui/cover"));
}

}  // namespace

CoverPage::CoverPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("coverPage"));
    auto* img = new QLabel(this);
    img->setObjectName(QStringLiteral("coverPicture"));
    img->setPixmap(coverPicture());
    img->setGeometry(0, 0, kSize.width(), kSize.height());
    coverButtons_ = new QFrame(this);
    coverButtons_->setObjectName(QStringLiteral("coverButtons"));
    coverButtons_->setGeometry(48, 250, 572, 80);
    auto* row = new QHBoxLayout(coverButtons_);
    row->setContentsMargins(0, 0, 0, 0);
    // Picture buttons, like the cover picture: the cover shows without
    // setting up a single font.
    auto pictureButton = [this](const char* name, const char* picture, const QString& caption,
                                const QString& hint) {
        auto* b = new ui::PictureButton(QStringLiteral(":/ui/btn_") + QLatin1String(picture),
                                        coverButtons_);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setAccessibleName(caption);
        b->setToolTip(hint);
        return b;
    };
    openButton_ = pictureButton("openButton", "open", QStringLiteral("打开监考文件"),
                                QStringLiteral(" 打开由编辑端生成的*.jk文件"));
    helpButton_ = pictureButton("helpButton", "help", QStringLiteral("使用帮助"),
                                QStringLiteral("考试当天的步骤、屏幕与幻灯片的设置"));
    quitButton_ =
        pictureButton("quitButton", "quit", QStringLiteral("退出程序"), QStringLiteral("关闭"));
    row->addWidget(openButton_);
    row->addSpacing(16);
    row->addWidget(helpButton_);
    row->addSpacing(16);
    row->addWidget(quitButton_);
    row->addStretch();
    connect(openButton_, &QAbstractButton::clicked, this, &CoverPage::openClicked);
    connect(helpButton_, &QAbstractButton::clicked, this, &CoverPage::helpClicked);
    connect(quitButton_, &QAbstractButton::clicked, this, &CoverPage::quitClicked);
}

void CoverPage::hideButtons() {
    coverButtons_->hide();
}

}  // namespace orvane::hallshow

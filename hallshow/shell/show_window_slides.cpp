// The slide show of ShowWindow: the slide editor page with its chooser and
// toolbars, the settings written to config.ini, and the full-screen playback
// page with its show, preview, end page and live clock.

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "hallshow/core/slide_text.h"
#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/list_editor_page.h"
#include "hallshow/shell/media_player.h"
#include "hallshow/shell/picture_editor_page.h"
#include "hallshow/shell/playback_view.h"
#include "hallshow/shell/show_window.h"
#include "hallshow/shell/slide_chooser.h"
#include "hallshow/shell/slide_widgets.h"
#include "hallshow/shell/title_editor_page.h"
#include "hallshow/slides/program_files.h"
#include "hallshow/slides/slide_pictures.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

// ---------------------------------------------------------------- pictures

void ShowWindow::loadSlidePictures() {
    titlePicture_ = loadSlidePicture(s_.programFolder, 1);
    refreshListBackground();
    picture3_ = loadSlidePicture(s_.programFolder, 3);
    picture4_ = loadSlidePicture(s_.programFolder, 4);
}

// The list's background is read at every render: a picture replaced while
// the program runs shows at the next render. It is decoded again only when
// the file found, its time or its size changed.
void ShowWindow::refreshListBackground() {
    const QString file = findProgramFile(s_.programFolder, QStringLiteral("images/ppt2.jpg"));
    const QFileInfo info(file);
    const QString stamp = file.isEmpty()
                              ? QString()
                              : file + QLatin1Char('|') +
                                    QString::number(info.lastModified().toMSecsSinceEpoch()) +
                                    QLatin1Char('|') + QString::number(info.size());
    if (!listBackground_.isNull() && stamp == listBackgroundStamp_) return;
    listBackground_ = loadListBackground(s_.programFolder);
    listBackgroundStamp_ = stamp;
}

// ---------------------------------------------------------------- building

void ShowWindow::buildWorkspace() {
    workspacePage_ = named(new QWidget, "workspacePage");
    workspacePage_->setAttribute(Qt::WA_StyledBackground);
    workspacePage_->setStyleSheet(QStringLiteral("#workspacePage { background: #dfe6ee; }"));
    auto* row = new QHBoxLayout(workspacePage_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    workspaceTabs_ = named(new QTabWidget(workspacePage_), "workspaceTabs");
    workspaceTabs_->setFixedWidth(221);
    workspaceTabs_->setDocumentMode(true);
    workspaceTabs_->setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border: none; background: #f4f7fb; }"
        "QTabBar::tab { padding: 6px 14px; font-size: 13px; background: #c9d3e0; color: #1d2733; "
        "border-top-left-radius: 6px; border-top-right-radius: 6px; margin-right: 2px; }"
        "QTabBar::tab:selected { background: #f4f7fb; font-weight: bold; }"
        "QTabBar::tab:disabled { color: #8a99ad; }"));
    slideChooserTab_ = new SlideChooser(scaled(kMarqueeStepMs));
    connect(slideChooserTab_, &SlideChooser::slideClicked, this, &ShowWindow::thumbnailClicked);
    musicChooserTab_ = music_->buildChooser();
    workspaceTabs_->addTab(slideChooserTab_, QStringLiteral(" 幻灯片"));
    workspaceTabs_->addTab(musicChooserTab_, QStringLiteral(" 音乐选项 "));
    row->addWidget(workspaceTabs_);

    editorPages_ = named(new QStackedWidget(workspacePage_), "editorPages");
    musicPage_ = music_->buildPage();
    titleEditorPage_ = new TitleEditorPage;
    connectTitleEditor();
    listEditorPage_ = new ListEditorPage;
    connectListEditor();
    picture1EditorPage_ = new PictureEditorPage(3);
    picture2EditorPage_ = new PictureEditorPage(4);
    for (int n = 3; n <= 4; ++n) {
        PictureEditorPage* page = picturePage(n);
        connect(page, &PictureEditorPage::durationChanged, this,
                [this, n] { pictureSliderChanged(n); });
        connect(page, &PictureEditorPage::switched, this,
                [this, n](bool on) { setPictureSlide(n, on); });
    }
    for (QWidget* p : std::initializer_list<QWidget*>{musicPage_, titleEditorPage_, listEditorPage_,
                                                      picture1EditorPage_, picture2EditorPage_}) {
        editorPages_->addWidget(p);
    }
    editorPages_->setCurrentWidget(titleEditorPage_);
    row->addWidget(editorPages_, 1);
    connect(workspaceTabs_, &QTabWidget::currentChanged, this, &ShowWindow::workspaceTabChanged);
    mainPages_->addWidget(workspacePage_);
    applyLookToControls();
}

void ShowWindow::buildPlaybackPage() {
    playbackPage_ = new PlaybackView(titlePicture_, picture3_, picture4_);
    connect(playbackPage_, &PlaybackView::slideClicked, this, &ShowWindow::playbackTitleClicked);
    // The second click of a double-click on a slide is not the click that
    // leaves the end page.
    connect(playbackPage_, &PlaybackView::endClicked, this, [this] {
        if (afterEndPage_.holds()) return;
        endSlideClicked();
    });
    mainPages_->addWidget(playbackPage_);
}

ClickLabel* ShowWindow::titleLabel(TitleLine line) const {
    return titleEditorPage_->titleLine(line);
}

// ---------------------------------------------------------------- settings

// The open file's section. A section is created with the whole look as it
// stands, so that the next open reads back exactly that look: a missing key
// would read as the key table's default, which is not the start-up look.
SettingsSection ShowWindow::section() {
    SettingsSection sec(config_, doc_.settingsSection);
    if (!sec.exists()) sec.storeLook(look_, music_->choices().confirmed());
    return sec;
}

void ShowWindow::writeKey(ShowKey key, const std::string& value) {
    // Nothing belongs to a file before one is open.
    if (doc_.settingsSection.empty()) return;
    section().set(key, std::string_view(value));
    showConfigState();
}

// A settings file that cannot be written keeps the settings for this run
// only; the status bar says so until a later write succeeds.
void ShowWindow::showConfigState() {
    const auto& error = config_.lastWriteError();
    if (error) {
        settingsStateLabel_->setText(QStringLiteral(" 设置未能存入 config.ini "));
        settingsStateLabel_->setToolTip(QString::fromLocal8Bit(error->message.c_str()));
        settingsStateLabel_->setStyleSheet(QStringLiteral("color: #c0392b;"));
    } else if (!settingsStateLabel_->toolTip().isEmpty()) {
        settingsStateLabel_->setText(QStringLiteral(" Orvane  V5.0 "));
        settingsStateLabel_->setToolTip(QString());
        settingsStateLabel_->setStyleSheet(QString());
    }
}

void ShowWindow::writeKey(ShowKey key, int value) {
    writeKey(key, std::to_string(value));
}

void ShowWindow::loadSlideSettings(const std::string& sectionName) {
    const SettingsSection sec(config_, sectionName);
    auto loaded = loadShowSettings(sec, look_, music_->choices().confirmed());
    if (!loaded) return;
    music_->setConfirmed(loaded->music);
    look_ = loaded->look;
    applyLookToControls();
    for (const SettingsEffect& e : loaded->effects) {
        if (e.kind == SettingsEffect::Kind::WriteKey) {
            writeKey(e.key, e.value);
        } else {
            look_.list.offset = e.minimumOffset;
            refreshListThumbnail();  // as the list toolbar renders: the thumbnail follows
        }
    }
}

// Shows the look in every control without running their actions.
void ShowWindow::applyLookToControls() {
    for (TitleLine line : kTitleLines) applyTitleLine(line);
    titleEditorPage_->showDuration(look_.titleDuration);
    listEditorPage_->showDuration(look_.listDuration);
    for (int n = 3; n <= 4; ++n) {
        const PictureSlider& ps = n == 3 ? look_.picture1 : look_.picture2;
        picturePage(n)->setSlider(ps.value, ps.enabled);
        const int shown = ps.enabled ? ps.value : 0;
        picturePage(n)->showState(shown, shown > 0);
    }
    listEditorPage_->showLook(look_.list);
    if (selectedLine_) showSelectedLineInToolbar();
}

void ShowWindow::applyTitleLine(TitleLine line) {
    const TitleLineLook& l = look_.line(line);
    ClickLabel* label = titleLabel(line);
    label->setFont(titleFont(l, l.size));
    label->setTextColour(toQColor(l.colour));
    label->setAlignment(Qt::AlignTop | toQtAlign(l.align));
    const std::string text = ui::toGbk(label->text()).bytes;
    label->setText(ui::toQString(withIndent(text, l.indent)));
    fitExamNameBoxes();
}

// The title lines keep their boxes while they fit there, and grow them
// downwards where they do not, so that no line is cut off: the clock line as
// its font grows (over the exam name's box if it must: both are transparent),
// the exam name and the examiner line as they wrap to further lines, the exam
// name at most to the examiner line and the examiner line at most to the foot
// of the slide.
void ShowWindow::fitExamNameBoxes() {
    const LabelBox editorDate = editorTitleBox(TitleLine::Date);
    const LabelBox editorName = editorTitleBox(TitleLine::Title);
    const LabelBox editorExaminers = editorTitleBox(TitleLine::Examiners);
    const LabelBox playbackDate = playbackTitleBox(TitleLine::Date);
    const LabelBox playbackName = playbackTitleBox(TitleLine::Title);
    const LabelBox playbackExaminers = playbackTitleBox(TitleLine::Examiners);
    // The playback page is built after the editor.
    const auto playback = [this](TitleLine line) {
        return playbackPage_ ? playbackPage_->titleLine(line) : nullptr;
    };
    const struct {
        ClickLabel* label;
        LabelBox box;
        int limit;  // the lowest bottom edge
    } boxes[] = {{titleLabel(TitleLine::Date), editorDate, kSlideHeight * 5 / 8},
                 {titleLabel(TitleLine::Title), editorName, editorExaminers.top},
                 {titleLabel(TitleLine::Examiners), editorExaminers, kSlideHeight * 5 / 8},
                 {playback(TitleLine::Date), playbackDate, kSlideHeight},
                 {playback(TitleLine::Title), playbackName, playbackExaminers.top},
                 {playback(TitleLine::Examiners), playbackExaminers, kSlideHeight}};
    for (const auto& b : boxes) {
        if (!b.label) continue;
        const int needed = b.label->wordWrap() ? b.label->heightForWidth(b.box.width)
                                               : b.label->sizeHint().height();
        const int height = std::clamp(needed, b.box.height, b.limit - b.box.top);
        b.label->setGeometry(b.box.left, b.box.top, b.box.width, height);
    }
}

// ---------------------------------------------------------------- title toolbar

void ShowWindow::titleLineClicked(int line) {
    titlePictureClicked();
    selectedLine_ = static_cast<TitleLine>(line);
    titleLabel(*selectedLine_)->setSelected(true);
    enableTitleToolbar(true);
    showSelectedLineInToolbar();
}

void ShowWindow::titlePictureClicked() {
    for (TitleLine line : kTitleLines) titleLabel(line)->setSelected(false);
    selectedLine_.reset();
    enableTitleToolbar(false);
}

void ShowWindow::enableTitleToolbar(bool enabled) {
    titleEditorPage_->enableToolbar(enabled);
}

void ShowWindow::showSelectedLineInToolbar() {
    if (!selectedLine_) return;
    const int indent = leadingSpaceCount(ui::toGbk(titleLabel(*selectedLine_)->text()).bytes);
    titleEditorPage_->showLineLook(look_.line(*selectedLine_), indent);
}

void ShowWindow::changeSelectedLine(const std::function<void(TitleLineLook&)>& change,
                                    TitleAttr attr) {
    if (!selectedLine_) return;
    const TitleLine line = *selectedLine_;
    TitleLineLook& l = look_.line(line);
    change(l);
    if (!doc_.settingsSection.empty()) {
        SettingsSection sec = section();
        const ShowKey key = titleKey(line, attr);
        switch (attr) {
            case TitleAttr::Font:
                sec.set(key, std::string_view(l.fontName));
                break;
            case TitleAttr::Size:
                sec.set(key, l.size);
                break;
            case TitleAttr::Bold:
                sec.setBool(key, l.bold);
                break;
            case TitleAttr::Italic:
                sec.setBool(key, l.italic);
                break;
            case TitleAttr::Underline:
                sec.setBool(key, l.underline);
                break;
            case TitleAttr::Align:
                sec.set(key, l.align);
                break;
            case TitleAttr::Colour:
                sec.set(key, l.colour);
                break;
            case TitleAttr::Indent:
                sec.set(key, l.indent);
                break;
        }
        showConfigState();
    }
    applyTitleLine(line);
}

void ShowWindow::connectTitleEditor() {
    TitleEditorPage* page = titleEditorPage_;
    connect(page, &TitleEditorPage::lineClicked, this, &ShowWindow::titleLineClicked);
    connect(page, &TitleEditorPage::pictureClicked, this, &ShowWindow::titlePictureClicked);
    connect(page, &TitleEditorPage::fontChosen, this, &ShowWindow::titleFontChanged);
    connect(page, &TitleEditorPage::fontSizeChosen, this, &ShowWindow::titleFontSizeChanged);
    connect(page, &TitleEditorPage::boldClicked, this, &ShowWindow::titleBoldClicked);
    connect(page, &TitleEditorPage::italicClicked, this, &ShowWindow::titleItalicClicked);
    connect(page, &TitleEditorPage::underlineClicked, this, &ShowWindow::titleUnderlineClicked);
    connect(page, &TitleEditorPage::alignChosen, this, &ShowWindow::titleAlignChosen);
    connect(page, &TitleEditorPage::colourChosen, this, &ShowWindow::titleColourChanged);
    connect(page, &TitleEditorPage::indentChosen, this, &ShowWindow::titleIndentChanged);
    connect(page, &TitleEditorPage::durationChanged, this, &ShowWindow::titleDurationChanged);
}

void ShowWindow::titleFontChanged() {
    const std::string name = ui::toGbk(titleEditorPage_->fontName()).bytes;
    changeSelectedLine([&](TitleLineLook& l) { l.fontName = name; }, TitleAttr::Font);
}

void ShowWindow::titleFontSizeChanged() {
    bool ok = false;
    const int size = titleEditorPage_->fontSizeText().toInt(&ok);
    if (!ok || size <= 0) return;
    changeSelectedLine([&](TitleLineLook& l) { l.size = size; }, TitleAttr::Size);
}

void ShowWindow::titleBoldClicked() {
    const bool on = titleEditorPage_->bold();
    changeSelectedLine([&](TitleLineLook& l) { l.bold = on; }, TitleAttr::Bold);
}

void ShowWindow::titleItalicClicked() {
    const bool on = titleEditorPage_->italic();
    changeSelectedLine([&](TitleLineLook& l) { l.italic = on; }, TitleAttr::Italic);
}

void ShowWindow::titleUnderlineClicked() {
    const bool on = titleEditorPage_->underline();
    changeSelectedLine([&](TitleLineLook& l) { l.underline = on; }, TitleAttr::Underline);
}

void ShowWindow::titleAlignChosen(Align align) {
    changeSelectedLine([align](TitleLineLook& l) { l.align = align; }, TitleAttr::Align);
}

void ShowWindow::titleColourChanged(const QColor& c) {
    changeSelectedLine([&](TitleLineLook& l) { l.colour = fromQColor(c); }, TitleAttr::Colour);
}

void ShowWindow::titleIndentChanged() {
    const int indent = std::clamp(titleEditorPage_->indent(), 0, kMaxIndent);
    changeSelectedLine([&](TitleLineLook& l) { l.indent = indent; }, TitleAttr::Indent);
}

// ---------------------------------------------------------------- durations

void ShowWindow::titleDurationChanged() {
    look_.titleDuration = titleEditorPage_->duration();
    titleEditorPage_->showDurationLabel(look_.titleDuration);
    writeKey(ShowKey::TitleDuration, look_.titleDuration);
}

void ShowWindow::listDurationChanged() {
    look_.listDuration = listEditorPage_->duration();
    listEditorPage_->showDurationLabel(look_.listDuration);
    writeKey(ShowKey::ListDuration, look_.listDuration);
}

PictureEditorPage* ShowWindow::picturePage(int n) const {
    return n == 3 ? picture1EditorPage_ : picture2EditorPage_;
}

void ShowWindow::pictureSliderChanged(int n) {
    PictureSlider& ps = n == 3 ? look_.picture1 : look_.picture2;
    ps.value = picturePage(n)->sliderValue();
    picturePage(n)->showState(ps.value, ps.value > 0);
    writeKey(n == 3 ? ShowKey::Picture1Duration : ShowKey::Picture2Duration, ps.value);
}

void ShowWindow::setPictureSlide(int n, bool enabled) {
    PictureSlider& ps = n == 3 ? look_.picture1 : look_.picture2;
    const int stored = enabled ? enablePictureSlide(ps) : disablePictureSlide(ps);
    picturePage(n)->setSlider(ps.value, ps.enabled);
    picturePage(n)->showState(stored, enabled);
    writeKey(n == 3 ? ShowKey::Picture1Duration : ShowKey::Picture2Duration, stored);
}

// ---------------------------------------------------------------- list toolbar

void ShowWindow::renderListWith(std::optional<int> minimumOffset) {
    if (!minimumOffset) return;
    look_.list.offset = *minimumOffset;
    listEditorPage_->showOffset(*minimumOffset);
    refreshListThumbnail();
}

void ShowWindow::connectListEditor() {
    ListEditorPage* page = listEditorPage_;
    connect(page, &ListEditorPage::fontChosen, this, [this](const QString& name) {
        renderListWith(setListFontName(look_.list, ui::toGbk(name).bytes));
    });
    connect(page, &ListEditorPage::boldChosen, this,
            [this](bool bold) { renderListWith(setListBold(look_.list, bold)); });
    connect(page, &ListEditorPage::largerClicked, this,
            [this] { renderListWith(makeListFontBigger(look_.list)); });
    connect(page, &ListEditorPage::smallerClicked, this,
            [this] { renderListWith(makeListFontSmaller(look_.list)); });
    connect(page, &ListEditorPage::columnsChosen, this,
            [this](int columns) { renderListWith(setListColumns(look_.list, columns)); });
    connect(page, &ListEditorPage::remainderSideChosen, this,
            [this](bool left) { renderListWith(setListRemainderLeft(look_.list, left)); });
    connect(page, &ListEditorPage::colourChosen, this,
            [this](const QColor& c) { renderListWith(setListColour(look_.list, fromQColor(c))); });
    connect(page, &ListEditorPage::offsetChosen, this,
            [this](int offset) { renderListWith(setListMinimumOffset(look_.list, offset)); });
    connect(page, &ListEditorPage::durationChanged, this, &ShowWindow::listDurationChanged);
}

void ShowWindow::refreshListThumbnail() {
    setBannerButtonsEnabled(false);
    renderListSlide();
    slideChooserTab_->setThumbnail(2, listCanvas_);
    setBannerButtonsEnabled(true);
}

void ShowWindow::renderListSlide() {
    const ListLook& list = look_.list;
    listStyle.fontName = ui::toQString(list.fontName);
    listStyle.pointSize = list.size;
    listStyle.bold = list.bold;
    listStyle.colour = toQColor(list.colour);
    listStyle.columns = list.columns;
    listStyle.remainderLeft = list.remainderLeft;
    listStyle.minimumOffset = list.offset;
    refreshListBackground();
    RenderedList r = renderList(doc_, listStyle, listBackground_);
    listCanvas_ = std::move(r.listCanvas);
    drawingCanvas_ = std::move(r.drawingCanvas);
    layout_ = std::move(r.layout);
    listRendered(look_.list, layout_.offset);
    listEditorPage_->showOffset(look_.list.offset);
    playbackPage_->setListPicture(listCanvas_);
    listEditorPage_->picture()->setImage(listCanvas_);
    if (!doc_.settingsSection.empty()) {
        section().storeListLook(look_.list);
        showConfigState();
    }
    rendered_ = true;
}

// ---------------------------------------------------------------- chooser and pages

void ShowWindow::setBannerButtonsEnabled(bool enabled) {
    for (QPushButton* b : {previewPageButton_, playShowButton_, drawRoomsButton_})
        b->setEnabled(enabled);
}

void ShowWindow::thumbnailClicked(int slide) {
    slideChooserTab_->selectSlide(slide);
    previewTag_ = slide;
    showRightPage(editorPageOfSlide(slide));
}

void ShowWindow::showRightPage(EditorPage page) {
    QWidget* w = titleEditorPage_;
    switch (page) {
        case EditorPage::Music:
            w = musicPage_;
            break;
        case EditorPage::Title:
            break;
        case EditorPage::List:
            w = listEditorPage_;
            break;
        case EditorPage::Picture1:
            w = picture1EditorPage_;
            break;
        case EditorPage::Picture2:
            w = picture2EditorPage_;
            break;
    }
    editorPages_->setCurrentWidget(w);
    pageTipLabel_->setText(ui::toQString(editorTip(page)));
    if (page == EditorPage::List && fileOpen_) refreshListThumbnail();
}

void ShowWindow::slideChooserShown() {
    setBannerButtonsEnabled(true);
    slideChooserTab_->setThumbnailIfEmpty(1, titlePicture_);
    if (titleEditorPage_->picture()->isEmpty())
        titleEditorPage_->picture()->setImage(titlePicture_);
    if (listEditorPage_->picture()->isEmpty()) refreshListThumbnail();
    slideChooserTab_->setThumbnailIfEmpty(3, picture3_);
    if (picture1EditorPage_->picture()->isEmpty())
        picture1EditorPage_->picture()->setImage(picture3_);
    slideChooserTab_->setThumbnailIfEmpty(4, picture4_);
    if (picture2EditorPage_->picture()->isEmpty())
        picture2EditorPage_->picture()->setImage(picture4_);
}

void ShowWindow::workspaceTabChanged(int index) {
    QWidget* page = workspaceTabs_->widget(index);
    if (page == slideChooserTab_) {
        if (music_->listening()) {
            // Listening ends with "确定" first.
            const QSignalBlocker b(workspaceTabs_);
            workspaceTabs_->setCurrentWidget(musicChooserTab_);
            return;
        }
        slideChooserShown();
        showRightPage(editorPageOfSlide(previewTag_));
    } else {
        setBannerButtonsEnabled(false);
        music_->chooserShown();
        showRightPage(EditorPage::Music);
    }
}

// ---------------------------------------------------------------- playback

void ShowWindow::playShowClicked() {
    if (!fileOpen_) return;
    stopIfPlayingOrOpen(*s_.player);
    if (!screenCheck()) return;
    session_.startShow();
    const QString track =
        ui::toQString(musicTrackFile(MusicGroup::Show, music_->choices().confirmed().show));
    s_.player->showMusic = playTrack(*s_.player, s_.programFolder, track) ? 1 : 0;
    enterFullScreen();
    slideTimer_->setInterval(scaled(1000));
    slideTimer_->start();
    mainPages_->setCurrentWidget(playbackPage_);
    showPlaybackSlide(session_.page());
}

void ShowWindow::previewPageClicked() {
    if (!fileOpen_) return;
    if (!screenCheck()) return;
    session_.startPreview(previewTag_);
    mainPages_->setCurrentWidget(playbackPage_);
    showPlaybackSlide(session_.page());
    enterFullScreen();
}

void ShowWindow::showPlaybackSlide(PlaybackPage page) {
    playbackPage_->setSlide(page);
    if (page == PlaybackPage::Title) playbackTitleShown();
    if (page == PlaybackPage::List) playbackListShown();
    if (page == PlaybackPage::End) {
        playbackPage_->setEndCaption(ui::toQString(session_.endCaption()));
        afterEndPage_.arm();
    }
    playbackPage_->focusSlide();
}

void ShowWindow::slideTick() {
    if (s_.player->showMusic == 1) restartAtEnd(*s_.player);
    // A page only when the show moves on to another one.
    const std::optional<PlaybackPage> page = session_.tick(look_.durations());
    if (!page) return;
    mainPages_->setCurrentWidget(playbackPage_);
    showPlaybackSlide(*page);
}

void ShowWindow::playbackTitleClicked() {
    if (mainPages_->currentWidget() != playbackPage_) return;
    stopIfPlayingOrOpen(*s_.player);
    slideTimer_->stop();
    session_.clickSlide();
    showPlaybackSlide(PlaybackPage::End);
}

void ShowWindow::playbackTitleShown() {
    for (TitleLine line : kTitleLines) {
        const TitleLineLook& l = look_.line(line);
        ClickLabel* from = titleLabel(line);
        ClickLabel* to = playbackPage_->titleLine(line);
        to->setText(from->text());
        to->setFont(titleFont(l, playbackFontSize(l.size)));
        to->setAlignment(from->alignment());
        to->setTextColour(toQColor(l.colour));
    }
    fitExamNameBoxes();
}

void ShowWindow::playbackListShown() {
    renderListSlide();
}

void ShowWindow::clockTick() {
    const std::string text =
        clockLineText(ui::toGbk(titleLabel(TitleLine::Date)->text()).bytes, s_.clock->now());
    const QString q = ui::toQString(text);
    titleLabel(TitleLine::Date)->setText(q);
    playbackPage_->titleLine(TitleLine::Date)->setText(q);
}

}  // namespace orvane::hallshow

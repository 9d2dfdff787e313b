// The workspace's pages and tabs, the settings it writes, and which editor
// page shows.

#include "hallshow/shell/workspace.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>

#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/list_editor_page.h"
#include "hallshow/shell/music_page.h"
#include "hallshow/shell/picture_editor_page.h"
#include "hallshow/shell/show_banner.h"
#include "hallshow/shell/slide_chooser.h"
#include "hallshow/shell/slide_widgets.h"
#include "hallshow/shell/status_line.h"
#include "hallshow/shell/title_editor_page.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

// The banner and the status line get no parent here because the window places them around its
// pages. The editor pages must be built before applyLookToControls at the end, since it writes the
// start-up look into their controls.
Workspace::Workspace(ConfigIni& config, const ShowDocument& doc, MusicPage& music,
                     const SlidePictures& pictures, int marqueeStepMs,
                     std::function<QImage()> renderList, std::function<bool()> fileOpen,
                     QWidget* parent)
    : QWidget(parent),
      config_(config),
      doc_(doc),
      music_(music),
      pictures_(pictures),
      renderList_(std::move(renderList)),
      fileOpen_(std::move(fileOpen)) {
    setObjectName(QStringLiteral("workspacePage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#workspacePage { background: #dfe6ee; }"));
    banner_ = new ShowBanner;
    statusLine_ = new StatusLine;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    workspaceTabs_ = named(new QTabWidget(this), "workspaceTabs");
    workspaceTabs_->setFixedWidth(221);
    workspaceTabs_->setDocumentMode(true);
    workspaceTabs_->setStyleSheet(QStringLiteral(
        "QTabWidget::pane { border: none; background: #f4f7fb; }"
        "QTabBar::tab { padding: 6px 14px; font-size: 13px; background: #c9d3e0; color: #1d2733; "
        "border-top-left-radius: 6px; border-top-right-radius: 6px; margin-right: 2px; }"
        "QTabBar::tab:selected { background: #f4f7fb; font-weight: bold; }"
        "QTabBar::tab:disabled { color: #8a99ad; }"));
    // The marquee step comes from the caller; a thumbnail click selects that slide and switches
    // the editor page to it (thumbnailClicked).
    slideChooserTab_ = new SlideChooser(marqueeStepMs);
    connect(slideChooserTab_, &SlideChooser::slideClicked, this, &Workspace::thumbnailClicked);
    musicChooserTab_ = music_.buildChooser();
    workspaceTabs_->addTab(slideChooserTab_, QStringLiteral(" 幻灯片"));
    workspaceTabs_->addTab(musicChooserTab_, QStringLiteral(" 音乐选项 "));
    row->addWidget(workspaceTabs_);

    editorPages_ = named(new QStackedWidget(this), "editorPages");
    buildEditorPages();
    row->addWidget(editorPages_, 1);
    // Connected only after both tabs are added and the pages are built, so the currentChanged that
    // adding the first tab emits does not run tabChanged on pages that do not exist yet.
    connect(workspaceTabs_, &QTabWidget::currentChanged, this, &Workspace::tabChanged);
    // While the music chooser is listening, the slide chooser tab is disabled; musicConfirmed
    // enables it again and switches back to it.
    connect(&music_, &MusicPage::listeningStarted, this, [this] {
        workspaceTabs_->setTabEnabled(workspaceTabs_->indexOf(slideChooserTab_), false);
    });
    connect(&music_, &MusicPage::confirmed, this, &Workspace::musicConfirmed);
    applyLookToControls();
}

// Each page's signals are connected right after the page is made. The picture pages carry the
// slide numbers 3 and 4, which picturePage and the chooser's thumbnail indices also use. The title
// page is the one shown at first.
void Workspace::buildEditorPages() {
    musicPage_ = music_.buildPage();
    titleEditorPage_ = new TitleEditorPage;
    connectTitleEditor();
    listEditorPage_ = new ListEditorPage;
    connectListEditor();
    picture1EditorPage_ = new PictureEditorPage(3);
    picture2EditorPage_ = new PictureEditorPage(4);
    connectPictureEditors();
    for (QWidget* p : std::initializer_list<QWidget*>{musicPage_, titleEditorPage_, listEditorPage_,
                                                      picture1EditorPage_, picture2EditorPage_}) {
        editorPages_->addWidget(p);
    }
    editorPages_->setCurrentWidget(titleEditorPage_);
}

void Workspace::showBars(bool shown) {
    banner_->setVisible(shown);
    statusLine_->setVisible(shown);
}

void Workspace::addSettingsControl(QWidget* control) {
    statusLine_->addSettingsControl(control);
}

ClickLabel* Workspace::titleLine(TitleLine line) const {
    return titleEditorPage_->titleLine(line);
}

// Setting another tab as current emits currentChanged, which runs tabChanged. When the chooser tab
// is already current no signal fires, so tabChanged is called directly, and the thumbnails and the
// right page are refreshed either way.
void Workspace::showAgain() {
    if (workspaceTabs_->currentWidget() != slideChooserTab_) {
        workspaceTabs_->setCurrentWidget(slideChooserTab_);
    } else {
        tabChanged(workspaceTabs_->currentIndex());
    }
}

// ---------------------------------------------------------------- settings

// The open file's section. A section is created with the whole look as it
// stands, so that the next open reads back exactly that look: a missing key
// would read as the key table's default, which is not the start-up look.
SettingsSection Workspace::section() {
    SettingsSection sec(config_, doc_.settingsSection);
    if (!sec.exists()) sec.storeLook(look_, music_.choices().confirmed());
    return sec;
}

void Workspace::writeKey(ShowKey key, const std::string& value) {
    // Nothing belongs to a file before one is open.
    if (doc_.settingsSection.empty()) return;
    // Each write opens the section again through section(), so the first write into a new section
    // stores the whole look before this key. showSettingsState then shows config's last write
    // error in the status line.
    section().set(key, std::string_view(value));
    showSettingsState();
}

void Workspace::writeKey(ShowKey key, int value) {
    // The number is written as decimal text, for example 15 as "15".
    writeKey(key, std::to_string(value));
}

void Workspace::showSettingsState() {
    statusLine_->showSettingsState(config_.lastWriteError());
}

// loadShowSettings reads the section against the current look and confirmed music, and an empty
// result leaves both unchanged. The loaded look is shown in the controls before the effects run. A
// WriteKey effect writes its key back into the section; any other effect raises the list offset to
// its minimum and renders the list thumbnail again.
void Workspace::loadSettings(const std::string& sectionName) {
    const SettingsSection sec(config_, sectionName);
    auto loaded = loadShowSettings(sec, look_, music_.choices().confirmed());
    if (!loaded) return;
    music_.setConfirmed(loaded->music);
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

// The page shows look_.list.offset as it stands after listRendered, not the offset argument. The
// whole list look is stored in the section only while a file is open.
void Workspace::showRenderedList(int offset, const QImage& list) {
    listRendered(look_.list, offset);
    listEditorPage_->showOffset(look_.list.offset);
    listEditorPage_->picture()->setImage(list);
    if (!doc_.settingsSection.empty()) {
        section().storeListLook(look_.list);
        showSettingsState();
    }
}

void Workspace::refreshListThumbnail() {
    // The banner's buttons stay disabled while renderList_ runs, then are enabled again; thumbnail
    // 2 is the list slide's.
    banner_->setButtonsEnabled(false);
    slideChooserTab_->setThumbnail(2, renderList_());
    banner_->setButtonsEnabled(true);
}

// ---------------------------------------------------------------- chooser and pages

void Workspace::thumbnailClicked(int slide) {
    // previewTag_ keeps the slide, so that tabChanged can show its editor page again when the
    // chooser tab comes back.
    slideChooserTab_->selectSlide(slide);
    previewTag_ = slide;
    showRightPage(editorPageOfSlide(slide));
}

void Workspace::showRightPage(EditorPage page) {
    // The title page is the default. Showing the list page also renders the list thumbnail again,
    // but only while a file is open.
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
    statusLine_->showPageTip(ui::toQString(editorTip(page)));
    if (page == EditorPage::List && fileOpen_()) refreshListThumbnail();
}

// Thumbnails 1, 3 and 4 and the editor pictures are filled from the decoded pictures only where
// they are still empty, so a picture set earlier is kept. The list thumbnail is rendered only when
// the list page has no picture yet.
void Workspace::slideChooserShown() {
    banner_->setButtonsEnabled(true);
    slideChooserTab_->setThumbnailIfEmpty(1, pictures_.title);
    if (titleEditorPage_->picture()->isEmpty())
        titleEditorPage_->picture()->setImage(pictures_.title);
    if (listEditorPage_->picture()->isEmpty()) refreshListThumbnail();
    slideChooserTab_->setThumbnailIfEmpty(3, pictures_.picture1);
    if (picture1EditorPage_->picture()->isEmpty())
        picture1EditorPage_->picture()->setImage(pictures_.picture1);
    slideChooserTab_->setThumbnailIfEmpty(4, pictures_.picture2);
    if (picture2EditorPage_->picture()->isEmpty())
        picture2EditorPage_->picture()->setImage(pictures_.picture2);
}

// While the music chooser is listening, a move to the slide tab is undone; the blocker keeps the
// switch back to the music tab from running tabChanged again. Any other tab is the music tab: the
// banner's buttons go off and the music page shows.
void Workspace::tabChanged(int index) {
    QWidget* page = workspaceTabs_->widget(index);
    if (page == slideChooserTab_) {
        if (music_.listening()) {
            // Listening ends with "确定" first.
            const QSignalBlocker b(workspaceTabs_);
            workspaceTabs_->setCurrentWidget(musicChooserTab_);
            return;
        }
        slideChooserShown();
        showRightPage(editorPageOfSlide(previewTag_));
    } else {
        banner_->setButtonsEnabled(false);
        music_.chooserShown();
        showRightPage(EditorPage::Music);
    }
}

// Both music numbers are written. Then the slide tab that listeningStarted disabled is enabled
// again and made current, which runs tabChanged.
void Workspace::musicConfirmed(const MusicNumbers& numbers) {
    banner_->setButtonsEnabled(true);
    writeKey(ShowKey::ShowMusic, numbers.show);
    writeKey(ShowKey::DrawMusic, numbers.draw);
    workspaceTabs_->setTabEnabled(workspaceTabs_->indexOf(slideChooserTab_), true);
    workspaceTabs_->setCurrentWidget(slideChooserTab_);
}

}  // namespace orvane::hallshow

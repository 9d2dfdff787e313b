// The workspace's look editing: the title toolbar on the chosen title line,
// the list toolbar, the durations and the picture slides' switches, each
// written into the open file's section as it changes.

#include <QColor>
#include <algorithm>

#include "hallshow/core/slide_text.h"
#include "hallshow/shell/editor_parts.h"
#include "hallshow/shell/list_editor_page.h"
#include "hallshow/shell/music_page.h"
#include "hallshow/shell/picture_editor_page.h"
#include "hallshow/shell/slide_widgets.h"
#include "hallshow/shell/title_editor_page.h"
#include "hallshow/shell/workspace.h"
#include "ui_common/qt_text.h"

namespace orvane::hallshow {

// Shows the look in every control without running their actions.
void Workspace::applyLookToControls() {
    // applyTitleLine refits the title boxes after each line, so the boxes are fitted once per line
    // here.
    for (TitleLine line : kTitleLines) applyTitleLine(line);
    titleEditorPage_->showDuration(look_.titleDuration);
    listEditorPage_->showDuration(look_.listDuration);
    // Picture slides 3 and 4: the slider gets the stored value and the switch. A switched-off
    // slide shows 0, and the state flag is true only for a positive shown value; enabled with 8
    // shows 8 and on, disabled with 8 shows 0 and off.
    for (int n = 3; n <= 4; ++n) {
        const PictureSlider& ps = n == 3 ? look_.picture1 : look_.picture2;
        picturePage(n)->setSlider(ps.value, ps.enabled);
        const int shown = ps.enabled ? ps.value : 0;
        picturePage(n)->showState(shown, shown > 0);
    }
    listEditorPage_->showLook(look_.list);
    // The toolbar is refreshed only while a title line is chosen.
    if (selectedLine_) showSelectedLineInToolbar();
}

void Workspace::applyTitleLine(TitleLine line) {
    const TitleLineLook& l = look_.line(line);
    ClickLabel* label = titleLine(line);
    label->setFont(titleFont(l, l.size));
    label->setTextColour(toQColor(l.colour));
    label->setAlignment(Qt::AlignTop | toQtAlign(l.align));
    const std::string text = ui::toGbk(label->text()).bytes;
    label->setText(ui::toQString(withIndent(text, l.indent)));
    fitTitleLines();
}

void Workspace::setTitleText(TitleLine line, const QString& text) {
    titleLine(line)->setText(text);
    fitTitleLines();
}

void Workspace::fitTitleLines() {
    // titleLinesFitted is emitted after every fit, including those that applyTitleLine and
    // setTitleText run.
    titleEditorPage_->fitTitleLines();
    emit titleLinesFitted();
}

// ---------------------------------------------------------------- title toolbar

void Workspace::connectTitleEditor() {
    // Each toolbar signal reads the toolbar's current value and passes a change to
    // changeSelectedLine, with the attribute that picks the key to write.
    TitleEditorPage* page = titleEditorPage_;
    connect(page, &TitleEditorPage::lineClicked, this, &Workspace::titleLineClicked);
    connect(page, &TitleEditorPage::pictureClicked, this, &Workspace::titlePictureClicked);
    connect(page, &TitleEditorPage::fontChosen, this, [this] {
        const std::string name = ui::toGbk(titleEditorPage_->fontName()).bytes;
        changeSelectedLine([&](TitleLineLook& l) { l.fontName = name; }, TitleAttr::Font);
    });
    connect(page, &TitleEditorPage::fontSizeChosen, this, [this] {
        bool ok = false;
        const int size = titleEditorPage_->fontSizeText().toInt(&ok);
        // Text that is not a number, or a size of zero or less, changes nothing: "" and "0" are
        // ignored, while "24" sets the size to 24.
        if (!ok || size <= 0) return;
        changeSelectedLine([&](TitleLineLook& l) { l.size = size; }, TitleAttr::Size);
    });
    connect(page, &TitleEditorPage::boldClicked, this, [this] {
        const bool on = titleEditorPage_->bold();
        changeSelectedLine([&](TitleLineLook& l) { l.bold = on; }, TitleAttr::Bold);
    });
    connect(page, &TitleEditorPage::italicClicked, this, [this] {
        const bool on = titleEditorPage_->italic();
        changeSelectedLine([&](TitleLineLook& l) { l.italic = on; }, TitleAttr::Italic);
    });
    connect(page, &TitleEditorPage::underlineClicked, this, [this] {
        const bool on = titleEditorPage_->underline();
        changeSelectedLine([&](TitleLineLook& l) { l.underline = on; }, TitleAttr::Underline);
    });
    connect(page, &TitleEditorPage::alignChosen, this, [this](Align align) {
        changeSelectedLine([align](TitleLineLook& l) { l.align = align; }, TitleAttr::Align);
    });
    connect(page, &TitleEditorPage::colourChosen, this, [this](const QColor& c) {
        changeSelectedLine([&](TitleLineLook& l) { l.colour = fromQColor(c); }, TitleAttr::Colour);
    });
    connect(page, &TitleEditorPage::indentChosen, this, [this] {
        // The indent is kept within 0 to kMaxIndent, so any larger toolbar value is stored as
        // kMaxIndent.
        const int indent = std::clamp(titleEditorPage_->indent(), 0, kMaxIndent);
        changeSelectedLine([&](TitleLineLook& l) { l.indent = indent; }, TitleAttr::Indent);
    });
    connect(page, &TitleEditorPage::durationChanged, this, &Workspace::titleDurationChanged);
}

void Workspace::titleLineClicked(int line) {
    // titlePictureClicked first clears the selection of every line, so only the clicked line stays
    // selected; then the toolbar is enabled and shows that line.
    titlePictureClicked();
    selectedLine_ = static_cast<TitleLine>(line);
    titleLine(*selectedLine_)->setSelected(true);
    titleEditorPage_->enableToolbar(true);
    showSelectedLineInToolbar();
}

void Workspace::titlePictureClicked() {
    // A click on the slide outside the lines leaves no chosen line and disables the toolbar.
    for (TitleLine line : kTitleLines) titleLine(line)->setSelected(false);
    selectedLine_.reset();
    titleEditorPage_->enableToolbar(false);
}

void Workspace::showSelectedLineInToolbar() {
    if (!selectedLine_) return;
    // The indent shown is counted from the label's leading spaces, not read from the look.
    const int indent = leadingSpaceCount(ui::toGbk(titleLine(*selectedLine_)->text()).bytes);
    titleEditorPage_->showLineLook(look_.line(*selectedLine_), indent);
}

void Workspace::changeSelectedLine(const std::function<void(TitleLineLook&)>& change,
                                   TitleAttr attr) {
    // Nothing changes without a chosen line. The look changes first. Only while a file is open is
    // the single key for this line and attribute written, with its value taken from the changed
    // look. applyTitleLine then shows the change on the slide whether or not a file is open.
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
        showSettingsState();
    }
    applyTitleLine(line);
}

// ---------------------------------------------------------------- durations

void Workspace::titleDurationChanged() {
    // The slider already holds the user's value, so only the label is updated before the key is
    // written.
    look_.titleDuration = titleEditorPage_->duration();
    titleEditorPage_->showDurationLabel(look_.titleDuration);
    writeKey(ShowKey::TitleDuration, look_.titleDuration);
}

void Workspace::listDurationChanged() {
    look_.listDuration = listEditorPage_->duration();
    listEditorPage_->showDurationLabel(look_.listDuration);
    writeKey(ShowKey::ListDuration, look_.listDuration);
}

void Workspace::connectPictureEditors() {
    for (int n = 3; n <= 4; ++n) {
        PictureEditorPage* page = picturePage(n);
        connect(page, &PictureEditorPage::durationChanged, this,
                [this, n] { pictureSliderChanged(n); });
        connect(page, &PictureEditorPage::switched, this,
                [this, n](bool on) { setPictureSlide(n, on); });
    }
}

PictureEditorPage* Workspace::picturePage(int n) const {
    // Any n other than 3 gives the second picture page.
    return n == 3 ? picture1EditorPage_ : picture2EditorPage_;
}

void Workspace::pictureSliderChanged(int n) {
    // The slider's value is stored as it is, and the state shows the slide as on only when the
    // value is above 0; ps.enabled is left unchanged.
    PictureSlider& ps = n == 3 ? look_.picture1 : look_.picture2;
    ps.value = picturePage(n)->sliderValue();
    picturePage(n)->showState(ps.value, ps.value > 0);
    writeKey(n == 3 ? ShowKey::Picture1Duration : ShowKey::Picture2Duration, ps.value);
}

void Workspace::setPictureSlide(int n, bool enabled) {
    PictureSlider& ps = n == 3 ? look_.picture1 : look_.picture2;
    // enablePictureSlide and disablePictureSlide change ps and return the value to store. The
    // slider then takes ps back, and the state shows the stored value together with the switch.
    const int stored = enabled ? enablePictureSlide(ps) : disablePictureSlide(ps);
    picturePage(n)->setSlider(ps.value, ps.enabled);
    picturePage(n)->showState(stored, enabled);
    writeKey(n == 3 ? ShowKey::Picture1Duration : ShowKey::Picture2Duration, stored);
}

// ---------------------------------------------------------------- list toolbar

void Workspace::renderListWith(std::optional<int> minimumOffset) {
    // An empty result leaves the offset and the thumbnail as they are. A value becomes the list
    // offset; it is shown and the thumbnail is rendered again.
    if (!minimumOffset) return;
    look_.list.offset = *minimumOffset;
    listEditorPage_->showOffset(*minimumOffset);
    refreshListThumbnail();
}

void Workspace::connectListEditor() {
    // Each list toolbar signal goes through a setter on look_.list and then renderListWith. No key
    // is written here, because showRenderedList stores the whole list look.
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
    connect(page, &ListEditorPage::durationChanged, this, &Workspace::listDurationChanged);
}

}  // namespace orvane::hallshow

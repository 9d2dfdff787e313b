#pragma once
// The workspace: the page between the cover and the full-screen pages. It
// owns the banner and the status line (which the window places around its
// pages), the slide chooser and music tabs, and the slide editor pages; it
// holds the slides' look and the chosen title line, shows them in the
// controls and writes every change into the open file's section of
// config.ini. Settings controls of the show go into the status line
// (addSettingsControl) and store their keys through writeKey.

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "hallshow/core/music_choice.h"
#include "hallshow/core/show_document.h"
#include "hallshow/core/show_settings.h"
#include "hallshow/core/slide_editor.h"
#include "hallshow/core/slide_look.h"

class QStackedWidget;
class QTabWidget;

namespace orvane::hallshow {

class ClickLabel;
class ListEditorPage;
class MusicPage;
class PictureEditorPage;
class ShowBanner;
class SlideChooser;
class StatusLine;
class TitleEditorPage;

// The slide pictures the editor shows, decoded once by the window.
struct SlidePictures {
    QImage title, picture1, picture2;
};

class Workspace : public QWidget {
    Q_OBJECT
  public:
    // config and doc belong to the window and outlive the workspace.
    // renderList renders the list slide from look().list and returns it;
    // fileOpen says whether a file is open. parent: the window's stack of
    // pages, so that the look is shown in controls that are already in the
    // window (a label moved into another window is polished again).
    Workspace(ConfigIni& config, const ShowDocument& doc, MusicPage& music,
              const SlidePictures& pictures, int marqueeStepMs, std::function<QImage()> renderList,
              std::function<bool()> fileOpen, QWidget* parent);

    ShowBanner* banner() const { return banner_; }
    StatusLine* statusLine() const { return statusLine_; }
    // The banner and the status line show with the workspace only.
    void showBars(bool shown);
    void addSettingsControl(QWidget* control);

    const ShowLook& look() const { return look_; }
    std::optional<TitleLine> selectedTitleLine() const { return selectedLine_; }
    int previewTag() const { return previewTag_; }
    ClickLabel* titleLine(TitleLine line) const;

    // Shown again from another page: the slide chooser tab, or what the tab
    // shown says.
    void showAgain();
    // The stored settings of the opened file's section.
    void loadSettings(const std::string& sectionName);
    // Writes one key of the open file's section; nothing before a file is open.
    void writeKey(ShowKey key, const std::string& value);
    void writeKey(ShowKey key, int value);
    // The list slide was rendered with this offset into this picture.
    void showRenderedList(int offset, const QImage& list);
    // Sets a title line's text and fits the boxes.
    void setTitleText(TitleLine line, const QString& text);
    // Fits the title lines into their boxes again (the text may have changed).
    void fitTitleLines();

  signals:
    // The editor's title lines were fitted into their boxes again.
    void titleLinesFitted();

  private:
    void buildEditorPages();
    void connectTitleEditor();
    void connectListEditor();
    void connectPictureEditors();
    SettingsSection section();
    void showSettingsState();
    void applyLookToControls();
    void applyTitleLine(TitleLine line);
    void titleLineClicked(int line);
    void titlePictureClicked();
    void showSelectedLineInToolbar();
    void changeSelectedLine(const std::function<void(TitleLineLook&)>& change, TitleAttr attr);
    void titleDurationChanged();
    void listDurationChanged();
    void renderListWith(std::optional<int> minimumOffset);
    void refreshListThumbnail();
    PictureEditorPage* picturePage(int n) const;  // n: 3 or 4
    void pictureSliderChanged(int n);
    void setPictureSlide(int n, bool enabled);
    void thumbnailClicked(int slide);
    void showRightPage(EditorPage page);
    void slideChooserShown();
    void tabChanged(int index);
    void musicConfirmed(const MusicNumbers& numbers);

    ConfigIni& config_;
    const ShowDocument& doc_;
    MusicPage& music_;
    const SlidePictures& pictures_;
    std::function<QImage()> renderList_;
    std::function<bool()> fileOpen_;

    ShowLook look_ = startupLook();
    std::optional<TitleLine> selectedLine_;
    int previewTag_ = 1;

    ShowBanner* banner_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    QTabWidget* workspaceTabs_ = nullptr;
    SlideChooser* slideChooserTab_ = nullptr;
    QWidget* musicChooserTab_ = nullptr;
    QStackedWidget* editorPages_ = nullptr;
    QWidget* musicPage_ = nullptr;
    TitleEditorPage* titleEditorPage_ = nullptr;
    ListEditorPage* listEditorPage_ = nullptr;
    PictureEditorPage* picture1EditorPage_ = nullptr;
    PictureEditorPage* picture2EditorPage_ = nullptr;
};

}  // namespace orvane::hallshow

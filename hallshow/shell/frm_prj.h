#pragma once
// The main window of hallshow: the cover with the open command, the
// workspace, and the full-screen drawing with its record.

#include <QImage>
#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/list_layout.h"
#include "hallshow/core/music_choice.h"
#include "hallshow/core/show_document.h"
#include "hallshow/core/show_settings.h"
#include "hallshow/core/slide_editor.h"
#include "hallshow/core/slide_look.h"
#include "hallshow/core/slide_timing.h"
#include "hallshow/shell/double_click_guard.h"
#include "hallshow/slides/list_render.h"
#include "shared/ini_text.h"
#include "shared/local_time.h"
#include "shared/random.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolButton;

namespace orvane::ui {
class DeferredBuild;
class Desktop;
class Prompter;
class Screen;
}  // namespace orvane::ui

namespace orvane::hallshow {

class MediaPlayer;
class OptPicture;
class HighlightMark;
class SlidePicture;
class ClickLabel;
class MarqueeLabel;
class ColourButton;

// Everything outside the window that it uses; tests pass their own.
struct PrjServices {
    ui::Prompter* prompter = nullptr;
    ui::Desktop* desktop = nullptr;
    ui::Screen* screen = nullptr;
    const Clock* clock = nullptr;
    SeedSource* seeds = nullptr;
    MediaPlayer* player = nullptr;
    QString programFolder;  // ends with "/"; music/ and images/ beside the program
    QString configPath;     // the presentation settings file
    // Where a config.ini that does not exist yet takes its first content from
    // (the one beside a read-only program); empty for none.
    QString configSeedPath;
    // Multiplies every timer interval; tests that drive the ticks themselves
    // make it large so that no real tick interferes.
    double timerScale = 1.0;
    // Ends the program at once ("退出程序" on the drawing's end panel).
    std::function<void()> quit;
    // Build only the cover at first and the other pages right after the
    // window's first paint (or when first needed), so that the window shows
    // at once. Off by default: tests get every page from the constructor.
    bool deferPages = false;
};

class TFrm_Prj : public QMainWindow {
    Q_OBJECT
  public:
    explicit TFrm_Prj(PrjServices services, QWidget* parent = nullptr);
    ~TFrm_Prj() override;

    // Stored presentation settings are applied by loaders that the slide
    // settings register here; each gets the opened file's section name (GBK)
    // and the settings text. They run in the order registered, only when the
    // section exists; an exception ends the load as a read error.
    using ConfigLoader = std::function<void(const std::string& section, const IniText& config)>;
    void addConfigLoader(ConfigLoader loader);

    // The list's look; the slide settings change it, then render again.
    ListStyle listStyle;
    // Renders the list slide and the drawing background from the open file.
    void pWritePersonToPpt2_Prd();

    const ShowDocument& showDocument() const { return doc_; }
    const std::vector<std::string>& roomLabels() const { return roomLabels_; }
    int firstGroup() const { return firstGroup_; }
    int revealStep() const { return revealStep_; }
    bool busy() const { return busy_; }
    bool fileOpen() const { return fileOpen_; }
    const QImage& listCanvas() const { return listCanvas_; }
    const QImage& drawingCanvas() const { return drawingCanvas_; }
    const QImage& drawingPicture() const;  // what Img_Opt shows
    const ListLayout& listLayout() const { return layout_; }
    // Whether every page has been built (see PrjServices::deferPages).
    bool pagesBuilt() const;
    // The window's area (without its frame) before it went full screen.
    QRect savedWindowRect() const { return savedRect_; }

    // The slides' look as the editor holds it, and the confirmed music.
    const slides::ShowLook& showLook() const { return look_; }
    const slides::MusicNumbers& musicNumbers() const { return music_.confirmed(); }
    const slides::MusicChoices& musicChoices() const { return music_; }
    const slides::ConfigIni& configIni() const { return config_; }
    int tickCounter() const { return session_.counter(); }
    int previewTag() const { return previewTag_; }
    // The title line the title toolbar acts on; none while nothing is selected.
    std::optional<slides::TitleLine> selectedTitleLine() const { return selectedLine_; }

  public slots:
    // Builds the pages after the cover, the slide pictures they show and the
    // clock of the title slides, once.
    void buildPages();
    // Cover and workspace.
    void RzSht_CoverShow();
    void RzBtBtn_OpenClick();
    void RzBtBtn_QuitClick();
    void pShow_Cover();
    void pShow_Ppt();
    void pEnterFullScreen();
    void RzPnl_Prd_EndClick();
    // Drawing.
    void RzBtBtn_OptantClick();
    void RzBtBtn_GoClick();
    void tMr_OptTimer();
    void Img_OptClick();
    void tMr_TheEndTimer();
    void RzBtBtn_AgainClick();
    void RzBtBtn_ReturnClick();
    void RzBtBtn_ExitClick();
    // Record.
    void RzBtBtn_SaveClick();

    // Playback.
    void RzBtBtn_PPTClick();
    void RzBtBtn_Preview_ThisClick();
    void tMr_PrdAllTimer();
    void Img_Prd_1Click();
    void RzSht_Prd_TitleShow();
    void RzSht_Prd_PersonShow();
    void tMr_TitleTimeTimer();

    // Slide editor.
    void RzLbl_1_DateClick(int line);  // slides::TitleLine as a number
    void Img_1Click();
    void AdFntSlctr_1Change();
    void AdFntSzSlctr_1Change();
    void AdTlBtn_1_BClick();
    void AdTlBtn_1_IClick();
    void AdTlBtn_1_UClick();
    void AdTlBtn_1_ZClick();
    void AdTlBtn_1_CClick();
    void AdTlBtn_1_YClick();
    void sClrSlct_1Change(const QColor& c);
    void AdOfCbb_1Change();
    void AdTrckBr_1Change();
    void AdTrckBr_2Change();
    void AdTrckBr_3Change();
    void AdTrckBr_4Change();
    void RzBtBtn_Ok_3Click();
    void RzBtBtn_No_3Click();
    void RzBtBtn_Ok_4Click();
    void RzBtBtn_No_4Click();
    void AdFntSlctr_2Change();
    void AdTlBtn_2_BClick();
    void AdTlBtn_2_BigClick();
    void AdTlBtn_2_SmallClick();
    void AdOfCbb_2_ColsChange();
    void AdTlBtn_2_Lie_LeftClick();
    void AdTlBtn_2_Lie_RightClick();
    void sClrSlct_2Change(const QColor& c);
    void AdOfCbb_2Change();
    void pBigToSmall();
    void Img_Ppt_1sClick(int slide);
    void RzSht_Ppt_Left_PptShow();
    void RzPgCtl_Ppt_LeftChange(int index);

    // Music.
    void RzSht_Ppt_Left_MusicShow();
    void RzRb_Music_P_1Click(int number);
    void RzRb_Music_O_1Click(int number);
    void RzBtBtn_MusicListen_PClick();
    void RzBtBtn_MusicListen_OClick();
    void tMr_MediaPlayerTimer();
    void RzTrckBr_MusicChange();
    void RzBmpBtn_PlayClick();
    void RzBmpBtn_StopClick();
    void RzBtBtn_Music_SaveClick();
    void RzLbl_PDblClick();
    void Mp1Notify();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pHideAllPageTabs();
    void buildCover();
    void addPages();
    void buildBanner();
    void buildStatusBar();
    void buildWorkspace();
    void buildDrawingPage();
    bool screenCheck();
    bool pOpen(const QString& path);
    void pBeShortOfQuit(const std::string& item);
    void pLoadConfigIni();
    void showReadError();
    void setWindowMode(bool frameless, const QRect& bounds);
    void fitFrame();
    bool FormKeyPress(int key, const QString& text);
    void pShowTheTrue();
    void pCreateTheTrue();
    void pClear_sL_Optant_Xh();
    void placeHighlight(int d);
    bool pSaveOptant(const QString& path, QString* error);
    void layoutDrawingPage();
    void pUnLoadQvar();
    int scaled(int ms) const;
    bool onDrawingPage() const;

    // Slides (frm_prj_slides.cpp).
    void buildPlaybackPage();
    void buildEditorPages();
    QWidget* buildChooser();
    QWidget* buildTitlePage();
    QWidget* buildListPage();
    QWidget* buildPicturePage(int n);
    void U_pLoadImg_All();
    void refreshListBackground();
    void showPrdPage(slides::PlaybackPage page);
    slides::SettingsSection section();
    void writeKey(slides::ShowKey key, const std::string& value);
    void writeKey(slides::ShowKey key, int value);
    void showConfigState();
    void loadSlideSettings(const std::string& sectionName);
    void applyLookToControls();
    void applyTitleLine(slides::TitleLine line);
    void fitExamNameBoxes();
    void pEnablePpt1_Btn(bool enabled);
    void showSelectedLineInToolbar();
    void changeSelectedLine(const std::function<void(slides::TitleLineLook&)>& change,
                            slides::TitleAttr attr);
    void renderListWith(std::optional<int> minimumOffset);
    void pictureSliderChanged(int n);
    void setPictureSlide(int n, bool enabled);
    void showRightPage(slides::EditorPage page);
    void setBannerButtonsEnabled(bool enabled);
    ClickLabel* titleLabel(slides::TitleLine line) const;
    ClickLabel* playbackLabel(slides::TitleLine line) const;
    void placeChooserFrame(QFrame* frame, int slide);
    // Music (frm_prj_music.cpp).
    QWidget* buildMusicChooser();
    QWidget* buildMusicPage();
    void musicRadioClick(slides::MusicGroup g, int number);
    void musicListen(slides::MusicGroup g);
    void showTrackFailure(const QString& path);
    void syncListenButtons();
    void pLoadMusicSet(const slides::MusicNumbers& numbers);
    void pSaveMusicSet();
    bool musicEventFilter(QObject* watched, QEvent* event);

    PrjServices s_;
    slides::ConfigIni config_;
    std::vector<ConfigLoader> configLoaders_;
    bool fileOpen_ = false;
    bool fullScreen_ = false;
    ui::DeferredBuild* pages_ = nullptr;  // builds every page after the cover (addPages)
    QRect savedRect_;
    // The area the framed window fits into, frame included (the work area),
    // while the frame may still change; and the frame it was last fitted with.
    std::optional<QRect> framedBounds_;
    QMargins fittedFrame_;
    ShowDocument doc_;

    QImage listCanvas_, drawingCanvas_;
    ListLayout layout_;
    bool rendered_ = false;

    // Drawing state.
    LcgRandom generator_;
    std::vector<std::string> roomLabels_;
    int firstGroup_ = 0;
    int revealStep_ = 0;
    bool busy_ = false;
    std::time_t resultTime_ = 0;
    // The second click of a double-click on "开 始" lands on the picture.
    DoubleClickGuard afterStart_;
    // The second click of a double-click on a slide lands on the end page.
    DoubleClickGuard afterEndPage_;

    // Controls, named as their objectName.
    QFrame* RzPnl_Banner = nullptr;
    QPushButton* RzBtBtn_Preview_This = nullptr;
    QPushButton* RzBtBtn_PPT = nullptr;
    QPushButton* RzBtBtn_Optant = nullptr;
    QStackedWidget* RzPgCtl_Main = nullptr;
    QWidget* RzSht_Cover = nullptr;
    QWidget* RzSht_Ppt = nullptr;
    QWidget* RzSht_Opt = nullptr;
    QFrame* RzPnl_Cover = nullptr;
    QAbstractButton* RzBtBtn_Open = nullptr;  // picture buttons
    QAbstractButton* RzBtBtn_Quit = nullptr;
    ClickLabel* RzLbl_1_Title = nullptr;
    ClickLabel* RzLbl_1_Zk = nullptr;
    SlidePicture* Img_2 = nullptr;
    QLabel* RzStsPn1 = nullptr;
    QLabel* RzStsPn2 = nullptr;

    OptPicture* Img_Opt = nullptr;
    HighlightMark* aoiImg_Mark = nullptr;
    QFrame* RzPnl_Opt_Lead = nullptr;
    QLabel* RzLbl13 = nullptr;
    QLabel* RzLbl_Lead_Tip = nullptr;
    QLabel* RzLbl_LeadBottom = nullptr;
    QPushButton* RzBtBtn_Go = nullptr;
    QFrame* RzPnl_Opt_End = nullptr;
    QLabel* RzLbl_Save = nullptr;
    QPushButton* RzBtBtn_Again = nullptr;
    QPushButton* RzBtBtn_Save = nullptr;
    QPushButton* RzBtBtn_Return = nullptr;
    QPushButton* RzBtBtn_Exit = nullptr;
    QTimer* tMr_Opt = nullptr;
    QTimer* tMr_TheEnd = nullptr;

    // Slides state.
    slides::ShowLook look_ = slides::startupLook();
    slides::MusicChoices music_;
    slides::PlaybackSession session_;  // the show or preview on the playback page
    int previewTag_ = 1;
    std::optional<slides::TitleLine> selectedLine_;
    // The slide pictures, decoded once when the pages are built; the list's
    // background is painted under every render of the list.
    QImage titlePicture_, listBackground_, picture3_, picture4_;
    QString listBackgroundStamp_;  // file, time and size the list background was read from

    // Playback page.
    QWidget* RzSht_Prd = nullptr;
    QStackedWidget* RzPgCtl_Prd = nullptr;
    SlidePicture* Img_Prd_1 = nullptr;
    SlidePicture* Img_Prd_2 = nullptr;
    SlidePicture* Img_Prd_3 = nullptr;
    SlidePicture* Img_Prd_4 = nullptr;
    ClickLabel* RzLbl_Prd_Date = nullptr;
    ClickLabel* RzLbl_Prd_Title = nullptr;
    ClickLabel* RzLbl_Prd_Zk = nullptr;
    ClickLabel* RzPnl_Prd_End = nullptr;
    QTimer* tMr_PrdAll = nullptr;
    QTimer* tMr_TitleTime = nullptr;

    // Slide editor page.
    QTabWidget* RzPgCtl_Ppt_Left = nullptr;
    QWidget* RzSht_Ppt_Left_Ppt = nullptr;
    QWidget* RzSht_Ppt_Left_Music = nullptr;
    QStackedWidget* RzPgCtl_Ppt_Right = nullptr;
    QWidget* RzSht_Ppt_Right_Music = nullptr;
    QWidget* RzSht_Right_1 = nullptr;
    QWidget* RzSht_Right_2 = nullptr;
    QWidget* RzSht_Right_3 = nullptr;
    QWidget* RzSht_Right_4 = nullptr;
    SlidePicture* Img_Ppt_s[4] = {};  // Img_Ppt_1s ... Img_Ppt_4s
    QFrame* RzPnl_Ppt_Hover = nullptr;
    QFrame* RzPnl_Ppt_Select = nullptr;
    SlidePicture* Img_1 = nullptr;
    SlidePicture* Img_3 = nullptr;
    SlidePicture* Img_4 = nullptr;
    ClickLabel* RzLbl_1_Date = nullptr;
    QComboBox* AdFntSlctr_1 = nullptr;
    QComboBox* AdFntSzSlctr_1 = nullptr;
    QToolButton* AdTlBtn_1_B = nullptr;
    QToolButton* AdTlBtn_1_I = nullptr;
    QToolButton* AdTlBtn_1_U = nullptr;
    QToolButton* AdTlBtn_1_Z = nullptr;
    QToolButton* AdTlBtn_1_C = nullptr;
    QToolButton* AdTlBtn_1_Y = nullptr;
    ColourButton* sClrSlct_1 = nullptr;
    QComboBox* AdOfCbb_1 = nullptr;
    QSlider* AdTrckBr[4] = {};
    QLabel* RzLbl_Dur[4] = {};  // RzLbl_1 ... RzLbl_4
    QPushButton* RzBtBtn_Ok[2] = {};
    QPushButton* RzBtBtn_No[2] = {};
    QComboBox* AdFntSlctr_2 = nullptr;
    QToolButton* AdTlBtn_2_B = nullptr;
    QToolButton* AdTlBtn_2_Big = nullptr;
    QToolButton* AdTlBtn_2_Small = nullptr;
    QComboBox* AdOfCbb_2_Cols = nullptr;
    QToolButton* AdTlBtn_2_Lie_Left = nullptr;
    QToolButton* AdTlBtn_2_Lie_Right = nullptr;
    ColourButton* sClrSlct_2 = nullptr;
    QComboBox* AdOfCbb_2 = nullptr;

    // Music page.
    QGroupBox* RzGrpBx_Music_P = nullptr;
    QGroupBox* RzGrpBx_Music_O = nullptr;
    std::vector<QRadioButton*> RzRb_Music_P;  // 1..5 at 0..4
    std::vector<QRadioButton*> RzRb_Music_O;  // 1..8 at 0..7
    QPushButton* RzBtBtn_MusicListen_P = nullptr;
    QPushButton* RzBtBtn_MusicListen_O = nullptr;
    QPushButton* RzBtBtn_Music_Save = nullptr;
    QFrame* RzPnl_Music_MediaPlayer = nullptr;
    QLabel* RzLbl_Music_Title = nullptr;
    QLabel* RzLbl_Music_Size = nullptr;
    QSlider* RzTrckBr_Music = nullptr;
    QPushButton* RzBmpBtn_Play = nullptr;
    QPushButton* RzBmpBtn_Stop = nullptr;
    QTimer* tMr_MediaPlayer = nullptr;
};

}  // namespace orvane::hallshow

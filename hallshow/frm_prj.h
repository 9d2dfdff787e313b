#pragma once
// The main window of hallshow: the cover with the open command, the
// workspace, and the full-screen drawing with its record.

#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "hallshow/core/arrangement_record.h"
#include "hallshow/core/list_layout.h"
#include "hallshow/core/show_document.h"
#include "hallshow/slides/list_render.h"
#include "shared/ini_text.h"
#include "shared/local_time.h"
#include "shared/random.h"

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace orvane::ui {
class Desktop;
class Prompter;
class Screen;
}  // namespace orvane::ui

namespace orvane::hallshow {

class MediaPlayer;
class OptPicture;
class HighlightMark;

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
    // Multiplies every timer interval; tests that drive the ticks themselves
    // make it large so that no real tick interferes.
    double timerScale = 1.0;
    // Ends the program at once ("退出程序" on the drawing's end panel).
    std::function<void()> quit;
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
    // The drawing's music: music/B<drawMusicNo>.mp3, 1..8.
    int drawMusicNo = 1;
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
    // The window's area (without its frame) before it went full screen.
    QRect savedWindowRect() const { return savedRect_; }

  public slots:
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

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pHideAllPageTabs();
    void buildCover();
    void buildWorkspace();
    void buildDrawingPage();
    bool screenCheck();
    bool pOpen(const QString& path);
    void pBeShortOfQuit(const std::string& item);
    void pLoadConfigIni();
    void showReadError();
    void setWindowMode(bool frameless, const QRect& bounds);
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

    PrjServices s_;
    IniText config_;
    std::vector<ConfigLoader> configLoaders_;
    bool loadError_ = false;
    bool fileOpen_ = false;
    bool fullScreen_ = false;
    bool exitAfterShown_ = false;
    bool painted_ = false;
    QRect savedRect_;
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
    QPushButton* RzBtBtn_Open = nullptr;
    QPushButton* RzBtBtn_Quit = nullptr;
    QLabel* RzLbl_1_Title = nullptr;
    QLabel* RzLbl_1_Zk = nullptr;
    QLabel* Img_2 = nullptr;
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
};

}  // namespace orvane::hallshow

#pragma once
// The music of the workspace: the music options tab with its two groups of
// tracks and floating "试听" buttons, and the page beside it with the texts
// and the player panel. It holds the music choices; the window stores what
// is confirmed and keeps the slides tab closed while a track is listened to.

#include <QObject>
#include <vector>

#include "hallshow/core/music_choice.h"
#include "hallshow/shell/show_services.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class QWidget;

namespace orvane::hallshow {

class MusicPage : public QObject {
    Q_OBJECT
  public:
    MusicPage(const ShowServices& services, QObject* parent);

    // The two widgets, built once with the window's pages.
    QWidget* buildChooser();
    QWidget* buildPage();

    const MusicChoices& choices() const { return music_; }
    void setConfirmed(const MusicNumbers& numbers) { music_.setConfirmed(numbers); }
    // Whether the player panel shows (from "试听" until "确定").
    bool listening() const;
    // The chooser tab comes to the front: the radios show the choices.
    void chooserShown();

  signals:
    // "试听" played a track: the slides tab waits for "确定".
    void listeningStarted();
    // "确定": the numbers to store; the player has stopped.
    void confirmed(const MusicNumbers& numbers);

  public slots:
    void showMusicRadioClicked(int number);
    void drawMusicRadioClicked(int number);
    void showMusicListenClicked();
    void drawMusicListenClicked();
    void playerTick();
    void playerPositionChanged();
    void playerPlayClicked();
    void playerStopClicked();
    void confirmMusicClicked();
    void musicTextDoubleClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void musicRadioClick(MusicGroup g, int number);
    void musicListen(MusicGroup g);
    void showTrackFailure(const QString& path);
    void syncListenButtons();
    QWidget* dialogParent() const;

    ShowServices s_;
    MusicChoices music_;
    QWidget* chooser_ = nullptr;
    QGroupBox* showMusicBox_ = nullptr;
    QGroupBox* drawMusicBox_ = nullptr;
    std::vector<QRadioButton*> showMusicRadios_;  // 1..5 at 0..4
    std::vector<QRadioButton*> drawMusicRadios_;  // 1..8 at 0..7
    QPushButton* showMusicListenButton_ = nullptr;
    QPushButton* drawMusicListenButton_ = nullptr;
    QPushButton* confirmMusicButton_ = nullptr;
    QFrame* playerPanel_ = nullptr;
    QLabel* playerTitle_ = nullptr;
    QLabel* playerTime_ = nullptr;
    QSlider* playerPositionSlider_ = nullptr;
    QPushButton* playerPlayButton_ = nullptr;
    QPushButton* playerStopButton_ = nullptr;
    QTimer* playerTimer_ = nullptr;
};

}  // namespace orvane::hallshow

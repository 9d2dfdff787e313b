#pragma once
// The full-screen page of the public drawing: the list picture with the
// jumping highlight, the lead panel with "开 始", and the end panel with the
// record's state and its four commands. It shows what the window tells it
// and reports the user's clicks; the drawing itself is the window's
// DrawingSession.

#include <QImage>
#include <QWidget>
#include <array>
#include <string>

#include "hallshow/core/list_layout.h"
#include "hallshow/slides/list_render.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace orvane::hallshow {

class DrawingPicture;
class HighlightMark;

class DrawingPage : public QWidget {
    Q_OBJECT
  public:
    // layout: where the list puts every group, as the window last rendered it.
    explicit DrawingPage(const ListLayout& layout, QWidget* parent = nullptr);

    const QImage& picture() const;
    // A new drawing: the list without labels, no highlight, the record not saved.
    void prepare(const QImage& canvas);
    void showLead();
    void hideLead();
    // The highlight over the names of group d (1..G), shown.
    void moveHighlight(int group);
    void showHighlight();
    // Paints the room label of group d into the picture.
    void drawLabel(int group, const std::string& label, const ListStyle& style);
    // The end panel over the picture, "返 回" ready for Enter.
    void offerEnd();
    void showSaved(const QString& path);
    // The roster fingerprint's short form on the lead panel, large enough to
    // photograph from the hall.
    void showFingerprint(const QString& shortFingerprint);
    // Under the end panel's record state: why the draw log was not written
    // (empty: it was).
    void showDrawLogProblem(const QString& problem);
    void focusStartButton();
    void focusPicture();

  signals:
    void startClicked();
    // A click, a double-click or a right press on the picture.
    void pictureClicked();
    void againClicked();
    void saveClicked();
    void printClicked();
    void exportPdfClicked();
    void exitClicked();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLeadPanel();
    void buildEndPanel();
    // Sizes, fonts, paddings and gaps of both panels at the slide's scale.
    void applyScale(double scale);
    void styleHowTo(bool pointerOnStart);
    // A length of the 1024 x 768 design at the panels' scale.
    int px(int designPixels) const;
    void placeHighlight(int group);

    const ListLayout& layout_;
    int highlightedGroup_ = 1;
    double panelScale_ = 1.0;
    DrawingPicture* drawingPicture_ = nullptr;
    HighlightMark* highlight_ = nullptr;
    QFrame* leadPanel_ = nullptr;
    QVBoxLayout* leadLayout_ = nullptr;
    QWidget* leadTipRow_ = nullptr;
    std::array<QLabel*, 3> leadLines_{};
    std::array<QSpacerItem*, 3> leadGaps_{};
    QLabel* leadTitle_ = nullptr;
    QLabel* leadEscapeTip_ = nullptr;
    QLabel* leadHowTo_ = nullptr;
    QLabel* leadFingerprint_ = nullptr;
    QPushButton* startDrawingButton_ = nullptr;
    QFrame* endPanel_ = nullptr;
    QVBoxLayout* endLayout_ = nullptr;
    std::array<QHBoxLayout*, 2> endRows_{};
    QLabel* recordStateLabel_ = nullptr;
    QLabel* drawLogProblemLabel_ = nullptr;
    QPushButton* drawAgainButton_ = nullptr;
    QPushButton* saveResultButton_ = nullptr;
    QPushButton* printResultButton_ = nullptr;
    QPushButton* exportPdfButton_ = nullptr;
    QPushButton* backToResultButton_ = nullptr;
    QPushButton* exitProgramButton_ = nullptr;
};

}  // namespace orvane::hallshow

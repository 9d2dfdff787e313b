#pragma once
// Panel "一．　基本设置": rooms, backup rooms and invigilator groups. The
// panel keeps the counts being chosen, checks them against the document's
// committed counts and hands them to the window on OK.

#include <QWidget>

#include "rosterpad/document/counts.h"
#include "rosterpad/document/exam_document.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace orvane::rosterpad {

class CountsPanel : public QWidget {
    Q_OBJECT
  public:
    // committed: the document's settings, which the window keeps current.
    explicit CountsPanel(const ExamSettings& committed, QWidget* parent = nullptr);

    QGroupBox* helpBox() const { return helpBox_; }
    // Starts over from the committed counts (New, Open, 恢复).
    void showCommittedCounts();
    // The committed counts have changed: the tip and the buttons follow.
    void showTip();

  signals:
    void countsCommitted(const PendingCounts& counts);

  private:
    void change(PendingCounts counts);
    void showControls();

    const ExamSettings& committed_;
    PendingCounts pending_;
    bool showing_ = false;  // the controls are being set from pending_
    QSpinBox* roomCountSpin_ = nullptr;
    QCheckBox* backupRoomsCheck_ = nullptr;
    QSpinBox* backupRoomCountSpin_ = nullptr;
    QSpinBox* groupCountSpin_ = nullptr;
    QPushButton* countsOkButton_ = nullptr;
    QPushButton* countsRestoreButton_ = nullptr;
    QLabel* countsTipLabel_ = nullptr;
    QGroupBox* helpBox_ = nullptr;
};

}  // namespace orvane::rosterpad

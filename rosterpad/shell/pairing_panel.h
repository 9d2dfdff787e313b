#pragma once
// Panel "四．　监考员配伍": the pinyin sort, the random tools and the memory
// point. The panel owns its options and asks the window to act.

#include <QWidget>

#include "rosterpad/tools/pinyin_sort.h"
#include "rosterpad/tools/random_tools.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvane::rosterpad {

class PairingPanel : public QWidget {
    Q_OBJECT
  public:
    explicit PairingPanel(QWidget* parent = nullptr);

    QGroupBox* helpBox() const { return helpBox_; }
    // The tools act on the selected teacher column; off without one.
    void showTarget(bool on, const QString& targetLabel);
    // The memory point's label and whether it can be restored.
    void showMemory(const QString& text, bool canRestore);
    QString memoryText() const;
    // The options of a new or opened document.
    void reset();

  signals:
    void sortRequested(bool ascending, tools::SexBlocks blocks);
    void randomToolRequested(tools::RandomMode mode, bool womenFirst);
    void rememberRequested();
    void restoreMemoryRequested();

  private:
    void requestSort(bool ascending);
    void showRandomMode();

    QLabel* pinyinSortTargetLabel_ = nullptr;
    QRadioButton* sortWomenFirstRadio_ = nullptr;
    QRadioButton* sortMenFirstRadio_ = nullptr;
    QRadioButton* sortRegardlessRadio_ = nullptr;
    QPushButton* sortAscendingButton_ = nullptr;
    QPushButton* sortDescendingButton_ = nullptr;
    QGroupBox* randomToolBox_ = nullptr;
    QRadioButton* sameSexShuffleRadio_ = nullptr;
    QRadioButton* oppositeSexPairsRadio_ = nullptr;
    QLabel* randomToolTargetLabel_ = nullptr;
    QWidget* shuffleOrderPanel_ = nullptr;
    QRadioButton* shuffleWomenFirstRadio_ = nullptr;
    QWidget* pairingNotePanel_ = nullptr;
    QPushButton* runRandomToolButton_ = nullptr;
    QLabel* memoryLabel_ = nullptr;
    QPushButton* rememberButton_ = nullptr;
    QPushButton* restoreMemoryButton_ = nullptr;
    QGroupBox* helpBox_ = nullptr;
};

}  // namespace orvane::rosterpad

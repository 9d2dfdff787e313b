#pragma once
// The arrangement tools of panels "三" and "四": name spacing, the duplicate
// finder with its result page, the pinyin sort, the random tools and the
// memory point. It listens to the panels, runs the rules of rosterpad/tools
// on the document and hands the rewritten columns to the table area.

#include <QObject>

#include "rosterpad/document/exam_document.h"
#include "rosterpad/tools/duplicate_finder.h"
#include "rosterpad/tools/pinyin_sort.h"
#include "rosterpad/tools/random_tools.h"
#include "shared/local_time.h"
#include "shared/random.h"

class QWidget;

namespace orvane::ui {
class Prompter;
}

namespace orvane::rosterpad {

class DuplicatesPage;
class PairingPanel;
class TableArea;
class TeachersPanel;

class ArrangementTools : public QObject {
    Q_OBJECT
  public:
    struct Panels {
        TeachersPanel& teachers;
        DuplicatesPage& duplicates;
        PairingPanel& pairing;
    };
    struct Services {
        ui::Prompter& prompter;
        const Clock& clock;
        SeedSource& seeds;
    };
    // window: the parent of the messages.
    ArrangementTools(ExamDocument& doc, TableArea& table, Panels panels, Services services,
                     QWidget* window);

    // The tools as a new document finds them: options at their start, no
    // report, no memory point.
    void reset();
    // The duplicates page's "返回": its options go back to the panel.
    void leaveDuplicates();

  signals:
    // The duplicate finder's report is to be shown, or has been left.
    void duplicatesShown();
    void duplicatesLeft();

  private:
    void addSpace(bool add);
    void showFinderChecks();
    void readFinderChecks();
    void panelSexOptionClicked();
    void resultsSexOptionClicked();
    void findDuplicates();
    void findAgain();
    void sort(bool ascending, tools::SexBlocks blocks);
    void runRandomTool(tools::RandomMode mode, bool womenFirst);
    void remember();
    void restoreMemory();

    ExamDocument& doc_;
    TableArea& table_;
    Panels panels_;
    Services services_;
    QWidget* window_;
    tools::MemoryPoints memory_;
    tools::FinderPanels finder_;
};

}  // namespace orvane::rosterpad

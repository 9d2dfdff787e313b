/*
 * Connects the teachers, duplicates and pairing panels to the tool rules and the table. Every
 * action that reads the document first calls table_.finishEditing, so that a pending cell edit is
 * in doc_ before a tool runs. Tools that change names report to the table with the command that
 * caused the change, and a tool returning false leaves the table untouched. The duplicate finder
 * keeps one set of option checks per page in finder_; each handler reads both sets from the
 * widgets, lets finder_ adjust them, and shows them back.
 */
#include "rosterpad/shell/arrangement_tools.h"

#include "rosterpad/shell/pairing_panel.h"
#include "rosterpad/shell/table_area.h"
#include "rosterpad/shell/teachers_panel.h"
#include "rosterpad/tools/name_spacing.h"
#include "ui_common/prompter.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

ArrangementTools::ArrangementTools(ExamDocument& doc, TableArea& table, Panels panels,
                                   Services services, QWidget* window)
    : QObject(window),
      doc_(doc),
      table_(table),
      panels_(panels),
      services_(services),
      window_(window) {
    TeachersPanel* teachers = &panels_.teachers;
    DuplicatesPage* duplicates = &panels_.duplicates;
    PairingPanel* pairing = &panels_.pairing;
    connect(teachers, &TeachersPanel::addSpaceRequested, this, [this] { addSpace(true); });
    connect(teachers, &TeachersPanel::removeSpaceRequested, this, [this] { addSpace(false); });
    connect(teachers, &TeachersPanel::sexOptionClicked, this,
            &ArrangementTools::panelSexOptionClicked);
    connect(teachers, &TeachersPanel::findRequested, this, &ArrangementTools::findDuplicates);
    connect(duplicates, &DuplicatesPage::sexOptionClicked, this,
            &ArrangementTools::resultsSexOptionClicked);
    connect(duplicates, &DuplicatesPage::findAgainRequested, this, &ArrangementTools::findAgain);
    connect(duplicates, &DuplicatesPage::backRequested, this, &ArrangementTools::leaveDuplicates);
    // The pairing panel follows the table's current target directly, without passing through this
    // object.
    connect(&table_, &TableArea::targetChanged, pairing, &PairingPanel::showTarget);
    connect(pairing, &PairingPanel::sortRequested, this, &ArrangementTools::sort);
    connect(pairing, &PairingPanel::randomToolRequested, this, &ArrangementTools::runRandomTool);
    connect(pairing, &PairingPanel::rememberRequested, this, &ArrangementTools::remember);
    connect(pairing, &PairingPanel::restoreMemoryRequested, this, &ArrangementTools::restoreMemory);
}

void ArrangementTools::reset() {
    // Duplicate finder: both schools, sex option off, no report.
    finder_.reset();
    showFinderChecks();
    panels_.duplicates.clearReport();
    // Pinyin sort women first; random tools opposite-sex pairing, women first
    // for same-sex ordering.
    panels_.pairing.reset();
    // Memory point: empty.
    memory_.clear();
    // After clear, the memory label is shown with restore disabled.
    panels_.pairing.showMemory(ui::toQString(memory_.label()), false);
}

// ---------------------------------------------------------------- name spacing

void ArrangementTools::addSpace(bool add) {
    table_.finishEditing();
    tools::applyNameSpacing(doc_, add);
    table_.teachersEdited(table::TableCommand::NameSpacing);
}

// ---------------------------------------------------------------- duplicate finder

void ArrangementTools::readFinderChecks() {
    finder_.panel = panels_.teachers.finderChecks().checks();
    finder_.results = panels_.duplicates.finderChecks().checks();
}

void ArrangementTools::showFinderChecks() {
    panels_.teachers.finderChecks().show(finder_.panel);
    panels_.duplicates.finderChecks().show(finder_.results);
}

void ArrangementTools::panelSexOptionClicked() {
    readFinderChecks();
    // Both pages are read first, so the other page's state is current when both are shown again
    // after finder_ reacts to the panel's new option.
    finder_.panelSexOptionClicked(finder_.panel.differentSexMayShare);
    showFinderChecks();
}

void ArrangementTools::resultsSexOptionClicked() {
    readFinderChecks();
    finder_.resultSexOptionClicked(finder_.results.differentSexMayShare);
    showFinderChecks();
}

void ArrangementTools::findDuplicates() {
    table_.finishEditing();
    readFinderChecks();
    const std::optional<tools::FinderReport> report = finder_.find(doc_);
    // nullopt means an empty search scope: an information message is shown and the results page is
    // not opened.
    if (!report) {
        services_.prompter.message(
            window_, {QMessageBox::Information, ui::toShownText(tools::emptyScopeCaption()),
                      ui::toShownText(tools::emptyScopeText()), QMessageBox::Ok, QMessageBox::Ok});
        return;
    }
    panels_.duplicates.showReport(ui::toShownText(report->memoText()));
    emit duplicatesShown();
    // The checks are shown again after the page switch, so both pages show finder_'s options as
    // they stand after the search.
    showFinderChecks();
}

void ArrangementTools::findAgain() {
    readFinderChecks();
    // The results page's options are copied to the panel first, because findDuplicates reads both
    // pages from the widgets again.
    finder_.resultsToPanel();
    showFinderChecks();
    findDuplicates();
}

void ArrangementTools::leaveDuplicates() {
    readFinderChecks();
    finder_.resultsToPanel();
    showFinderChecks();
    emit duplicatesLeft();
}

// ---------------------------------------------------------------- pinyin sort

void ArrangementTools::sort(bool ascending, tools::SexBlocks blocks) {
    table_.finishEditing();
    if (!tools::sortByPinyin(doc_, table_.targetCode(), ascending, blocks)) return;
    table_.teachersRewritten(table::TableCommand::PinyinSort);
}

// ---------------------------------------------------------------- random tools

void ArrangementTools::runRandomTool(tools::RandomMode mode, bool womenFirst) {
    table_.finishEditing();
    if (!tools::runRandomTool(doc_, table_.targetCode(), mode, womenFirst, services_.seeds)) return;
    // SameSex is reported as random ordering, and any other mode as random pairing.
    table_.teachersRewritten(mode == tools::RandomMode::SameSex
                                 ? table::TableCommand::RandomOrdering
                                 : table::TableCommand::RandomPairing);
}

// ---------------------------------------------------------------- memory point

void ArrangementTools::remember() {
    table_.finishEditing();
    memory_.store(doc_, services_.clock.now());
    // Restore is offered only when the memory point can be restored after storing.
    panels_.pairing.showMemory(ui::toQString(memory_.label()), memory_.canRestore());
}

void ArrangementTools::restoreMemory() {
    if (!memory_.canRestore()) return;
    table_.finishEditing();
    const std::string question =
        tools::MemoryPoints::restoreQuestion(ui::toGbk(panels_.pairing.memoryText()).bytes);
    const auto answer = services_.prompter.message(
        window_,
        {QMessageBox::Warning, ui::toShownText(tools::MemoryPoints::restoreCaption()),
         ui::toShownText(question), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok});
    // Any answer other than OK, including closing the message, leaves the document unchanged.
    if (answer != QMessageBox::Ok) return;
    memory_.restore(doc_);
    table_.teachersRewritten(table::TableCommand::MemoryRestored);
}

}  // namespace orvane::rosterpad

#pragma once
// The banner above the table with the exam's three names: the exam name (whose
// keys are checked as they are typed), the chief examiner and the deputies.

#include "rosterpad/document/exam_document.h"
#include "rosterpad/shell/cover_widgets.h"

class QLineEdit;

namespace orvane::rosterpad {

class ExamBanner : public PicturePanel {
    Q_OBJECT
  public:
    explicit ExamBanner(QWidget* parent = nullptr);

    // The document's names in the three edits.
    void showSettings(const ExamSettings& settings);
    // The three names as typed (GBK) into the settings.
    void readSettings(ExamSettings& settings) const;
    QString examName() const;
    void setExamName(const QString& name);

  signals:
    // The user changed one of the three names.
    void edited();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* examNameEdit_ = nullptr;
    QLineEdit* chiefExaminerEdit_ = nullptr;
    QLineEdit* deputyExaminersEdit_ = nullptr;
};

}  // namespace orvane::rosterpad

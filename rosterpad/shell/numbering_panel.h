#pragma once
// Panel "二．　考场序号与监考单位": consecutive room numbers from a start
// number or custom room names, and the two school names. The window applies
// them to the document on the panel's OK buttons (and before saving).

#include <QWidget>
#include <string>

#include "rosterpad/document/exam_document.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvane::rosterpad {

class NumberingPanel : public QWidget {
    Q_OBJECT
  public:
    explicit NumberingPanel(QWidget* parent = nullptr);

    QGroupBox* helpBox() const { return helpBox_; }
    // The document's numbering and school names, as New and Open show them.
    void showSettings(const ExamSettings& settings);
    bool consecutive() const;
    QString startNumberText() const;
    void setStartNumberText(const QString& text);
    // The school names as typed, GBK, cut to their byte limit.
    std::string schoolAName() const;
    std::string schoolBName() const;

  signals:
    void numberingKindClicked();
    void numberingOkClicked();
    void schoolNamesOkClicked();
    void editRoomNamesClicked();

  private:
    void showNumberingKind();

    QRadioButton* consecutiveNumbersRadio_ = nullptr;
    QRadioButton* customRoomNamesRadio_ = nullptr;
    QLineEdit* startNumberEdit_ = nullptr;
    QPushButton* numberingOkButton_ = nullptr;
    QPushButton* editRoomNamesButton_ = nullptr;
    QLineEdit* schoolANameEdit_ = nullptr;
    QLineEdit* schoolBNameEdit_ = nullptr;
    QPushButton* schoolNamesOkButton_ = nullptr;
    QGroupBox* helpBox_ = nullptr;
};

}  // namespace orvane::rosterpad

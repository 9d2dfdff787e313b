#pragma once
// Panel "五．　保存与导出": Save, Save As, the saved file's name and time, and
// the four exports, printing and the PDF sheet. The panel shows what the window tells it and asks
// the window to save or export.

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace orvane::rosterpad {

class SavePanel : public QWidget {
    Q_OBJECT
  public:
    explicit SavePanel(QWidget* parent = nullptr);

    QGroupBox* helpBox() const { return helpBox_; }
    void enableSave(bool on);
    void enableSaveAs(bool on);
    // "当前的文件尚未保存！" without the save time.
    void showUnsaved();
    // The file's caption; clicking it opens the file's folder (tooltip says so).
    void showSavedFile(const QString& caption, const QString& tooltip);
    void showSaveTime(const QString& text);
    // The saved roster's fingerprint beside the save time, for the office to
    // read out before the drawing.
    void showFingerprint(const QString& shortFingerprint);
    void showSaveDetails(bool on);

  signals:
    void saveRequested();
    void saveAsRequested();
    void savedFileClicked();
    void exportTextRequested();
    void exportCsvRequested();
    void exportWebPageRequested();
    void exportClipboardRequested();
    void printRequested();
    void exportPdfRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPushButton* saveButton_ = nullptr;
    QPushButton* saveAsButton_ = nullptr;
    QLabel* savedFileLabel_ = nullptr;
    QWidget* saveDetailsPanel_ = nullptr;
    QLabel* saveTimeLabel_ = nullptr;
    QLabel* fingerprintLabel_ = nullptr;
    QGroupBox* helpBox_ = nullptr;
};

}  // namespace orvane::rosterpad

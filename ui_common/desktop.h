#pragma once
// The outside world a window touches: opening files and folders, the screen,
// the clipboard. Each behind a small interface that tests replace.

#include <QList>
#include <QMimeData>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

namespace orvane::ui {

class Desktop {
  public:
    virtual ~Desktop() = default;
    // Shows a file in the system's viewer for its type; false if nothing could.
    virtual bool openFile(const QString& path) = 0;
    // Shows a folder in the file manager.
    virtual bool openFolder(const QString& path) = 0;
};

// QDesktopServices; never a command line built from a path.
class QtDesktop : public Desktop {
  public:
    bool openFile(const QString& path) override;
    bool openFolder(const QString& path) override;
};

class RecordingDesktop : public Desktop {
  public:
    bool openFile(const QString& path) override {
        openedFiles << path;
        return true;
    }
    bool openFolder(const QString& path) override {
        openedFolders << path;
        return true;
    }
    QStringList openedFiles, openedFolders;
};

class Screen {
  public:
    virtual ~Screen() = default;
    virtual QSize size() const = 0;      // the whole primary screen, in pixels
    virtual QRect workArea() const = 0;  // the primary screen without panels and task bars
    // Every screen's area on the desktop, the primary screen first.
    virtual QList<QRect> screens() const { return {QRect(QPoint(0, 0), size())}; }
    // Device pixels per pixel of screen i (2 on a high-density screen).
    virtual double pixelRatio(int) const { return 1.0; }
};

class QtScreen : public Screen {
  public:
    QSize size() const override;
    QRect workArea() const override;
    QList<QRect> screens() const override;
    double pixelRatio(int i) const override;
};

class FixedScreen : public Screen {
  public:
    // more: screens beside the primary one, in desktop coordinates.
    explicit FixedScreen(QSize s, QRect work = {}, QList<QRect> more = {}, double ratio = 1.0)
        : size_(s),
          work_(work.isNull() ? QRect({0, 0}, s) : work),
          more_(std::move(more)),
          ratio_(ratio) {}
    QSize size() const override { return size_; }
    QRect workArea() const override { return work_; }
    QList<QRect> screens() const override { return QList<QRect>{QRect({0, 0}, size_)} + more_; }
    double pixelRatio(int) const override { return ratio_; }

  private:
    QSize size_;
    QRect work_;
    QList<QRect> more_;
    double ratio_;
};

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual const QMimeData* mimeData() const = 0;
    virtual void setMimeData(std::unique_ptr<QMimeData> data) = 0;
    void setText(const QString& text);
};

class QtClipboard : public Clipboard {
  public:
    QString text() const override;
    const QMimeData* mimeData() const override;
    void setMimeData(std::unique_ptr<QMimeData> data) override;
};

class MemoryClipboard : public Clipboard {
  public:
    QString text() const override { return data_ ? data_->text() : QString(); }
    const QMimeData* mimeData() const override { return data_.get(); }
    void setMimeData(std::unique_ptr<QMimeData> data) override { data_ = std::move(data); }

  private:
    std::unique_ptr<QMimeData> data_;
};

}  // namespace orvane::ui

#pragma once
// The invigilator table as a Qt model over the open ExamDocument.
// Model row r is table row r + 1 (the table's row 0 is the header); model
// columns are the table's columns: 0 group number, 1 room label, 2 school A,
// 3 school B.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "rosterpad/document/exam_document.h"

namespace orvane::rosterpad {

inline constexpr int kColumnWidths[4] = {60, 160, 145, 142};
inline constexpr int kRowHeight = 22;

class InvigilatorModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit InvigilatorModel(ExamDocument* doc, QObject* parent = nullptr)
        : QAbstractTableModel(parent), doc_(doc) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The whole document changed (rows, labels, names or header).
    void refresh();
    // Names or marks of the teacher columns changed; rows, selection and the
    // current cell stay.
    void teachersChanged();
    // The school names of the header changed.
    void headerChanged();

    static int tableRow(const QModelIndex& index) { return index.row() + 1; }

  signals:
    // The user changed a teacher's name in place (table coordinates).
    void cellEdited(int column, int row);

  private:
    ExamDocument* doc_;
};

// In-place editor limited to a number of GBK bytes; characters GBK cannot
// hold are refused as they are typed or pasted (ui::limitGbkBytes). The tip
// naming them shows past the end of the edited cell, or, given a column,
// before the start of that column's cell in the edited row.
class ByteLimitDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    ByteLimitDelegate(int maxBytes, QObject* parent, int tipBeforeColumn = -1)
        : QStyledItemDelegate(parent), max_(maxBytes), tipBeforeColumn_(tipBeforeColumn) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

  protected:
    // A selected teacher keeps the colour of its mark.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  signals:
    // A new in-place editor, before it is shown.
    void editorCreated(QWidget* editor) const;

  private:
    int max_;
    int tipBeforeColumn_;
};

}  // namespace orvane::rosterpad

/*
 * Exposes the open ExamDocument's rows as a four-column Qt table whose teacher columns can be
 * edited in place, and supplies a delegate that limits those edits by GBK byte count. The model
 * keeps no copy and reads doc_ on every call, so after the document changes the owner must call
 * refresh, teachersChanged or headerChanged for views to repaint. An edit goes through setData,
 * which writes the cut name into the document's teacher at table coordinates and then emits
 * cellEdited.
 */
#include "rosterpad/shell/invigilator_model.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPersistentModelIndex>

#include "ui_common/gbk_limit.h"
#include "ui_common/qt_text.h"

namespace orvane::rosterpad {

namespace {

// Unpacks a 0xRRGGBB integer into its channels; for example, 0x336699 gives red 0x33, green 0x66
// and blue 0x99, and bits above the 24th are dropped.
QColor rgb(unsigned v) {
    return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

}  // namespace

int InvigilatorModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has children, so any valid parent reports zero
    // rows.
    return parent.isValid() ? 0 : doc_->rowCount();
}

int InvigilatorModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant InvigilatorModel::data(const QModelIndex& index, int role) const {
    // A row past the document's count yields an empty variant instead of reading out of range.
    if (!index.isValid() || index.row() >= doc_->rowCount()) return {};
    const GroupRow& row = doc_->rows[static_cast<std::size_t>(index.row())];
    const int col = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            switch (col) {
                case 0:
                    // A group number of zero or below shows as an empty cell, not "0".
                    return row.groupNumber > 0 ? QString::number(row.groupNumber) : QString();
                case 1:
                    return ui::toQString(row.roomLabel);
                case 2:
                    return ui::toQString(row.teacherA.name);
                default:
                    return ui::toQString(row.teacherB.name);
            }
        case Qt::ForegroundRole:
            // Teacher columns take their text colour from the teacher's mark; columns 0 and 1 stay
            // black.
            if (col >= 2)
                return QBrush(rgb(markColour(col == 2 ? row.teacherA.mark : row.teacherB.mark)));
            return QBrush(Qt::black);
        case Qt::BackgroundRole:
            if (col == 0) return QBrush(QColor(0xe8, 0xee, 0xf4));
            // Rows are striped: even model rows are white and odd rows faintly tinted.
            return QBrush(index.row() % 2 == 0 ? QColor(255, 255, 255) : QColor(245, 255, 255));
        case Qt::TextAlignmentRole:
            return col < 2 ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignVCenter | Qt::AlignLeft);
        default:
            return {};
    }
}

QVariant InvigilatorModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal) return QAbstractTableModel::headerData(section, o, role);
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
    if (role == Qt::ForegroundRole) return QBrush(QColor(0, 0, 128));
    if (role == Qt::FontRole) {
        QFont f(QStringLiteral("宋体"));
        f.setPixelSize(15);
        f.setBold(true);
        return f;
    }
    if (role != Qt::DisplayRole) return {};
    switch (section) {
        case 0:
            return QStringLiteral("序号");
        case 1:
            return QStringLiteral("考场序号");
        case 2:
            // These titles come from the document settings, so headerChanged must follow a change
            // to the school names.
            return ui::toQString(doc_->settings.schoolAName);
        case 3:
            return ui::toQString(doc_->settings.schoolBName);
        default:
            return {};
    }
}

Qt::ItemFlags InvigilatorModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    switch (index.column()) {
        case 0:
            // Column 0 is neither selectable nor editable, column 1 is only selectable, and
            // columns 2 and 3 are editable.
            return Qt::ItemIsEnabled;
        case 1:
            return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        default:
            return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
}

bool InvigilatorModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() < 2) return false;
    // The text is cut to kTeacherNameMaxBytes of GBK before it is compared, so an overlong paste
    // is stored truncated.
    const std::string name = ui::cutToGbkBytes(value.toString(), kTeacherNameMaxBytes);
    Teacher& t = doc_->teacher(tableRow(index), index.column());
    // An unchanged name returns false and emits nothing, so cellEdited fires only on a real
    // change.
    if (t.name == name) return false;
    t.name = name;
    emit dataChanged(index, index);
    // The row is reported through tableRow, so an edit in model row 0 arrives as row 1.
    emit cellEdited(index.column(), tableRow(index));
    return true;
}

void InvigilatorModel::refresh() {
    // An empty begin/end pair makes views drop selection and the current cell and query everything
    // again, since the row count may have changed.
    beginResetModel();
    endResetModel();
}

void InvigilatorModel::teachersChanged() {
    // With no rows, index(-1, 3) would be invalid, so nothing is emitted.
    if (doc_->rowCount() == 0) return;
    emit dataChanged(index(0, 2), index(doc_->rowCount() - 1, 3));
}

void InvigilatorModel::headerChanged() {
    emit headerDataChanged(Qt::Horizontal, 0, 3);
}

QWidget* ByteLimitDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    auto* edit = qobject_cast<QLineEdit*>(w);
    auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (edit && view && tipBeforeColumn_ >= 0) {
        // A persistent index follows the cell if rows move while the editor is open; the lambda
        // reads its rectangle again each time the tip is placed.
        const QPersistentModelIndex cell = index.siblingAtColumn(tipBeforeColumn_);
        ui::limitGbkBytes(edit, max_, ui::GbkByteLimitValidator::TipPlace::BeforeTheStart,
                          [view, cell] {
                              const QRect r = view->visualRect(cell);
                              // visualRect is in viewport coordinates, so only the top-left corner
                              // is mapped to the screen and the size is kept.
                              return QRect(view->viewport()->mapToGlobal(r.topLeft()), r.size());
                          });
    } else if (edit) {
        ui::limitGbkBytes(edit, max_, ui::GbkByteLimitValidator::TipPlace::PastTheEnd);
    }
    // Emitted for every editor, whether or not it is a line edit.
    emit editorCreated(w);
    return w;
}

void ByteLimitDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>()) {
        // Selected text normally uses HighlightedText; copying the model's foreground there keeps
        // a teacher's mark colour while the cell is selected.
        option->palette.setBrush(QPalette::HighlightedText, foreground.value<QBrush>());
    }
}

}  // namespace orvane::rosterpad

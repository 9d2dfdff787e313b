#pragma once
// Coordinates of the invigilator table shared by the table-editing core.
//
// Grid coordinates as the window shows them: row 0 is the header, rows 1..N the
// groups (N = doc.rowCount()); column 0 the group number, 1 the room label,
// 2 the school-A teacher, 3 the school-B teacher. A CellRect is the grid's
// selected block in these coordinates, exactly as the widget reports it.

#include <algorithm>

#include "rosterpad/document/exam_document.h"

namespace orvane::table {

inline constexpr int kRoomColumn = 1;
// kSchoolAColumn and kSchoolBColumn come from exam_document.h.

struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    Cell topLeft() const { return {left, top}; }
    Cell bottomRight() const { return {right, bottom}; }
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

inline CellRect singleCell(int column, int row) {
    return {column, row, column, row};
}

// The part of the rectangle that lies on teacher cells of a table with
// rowCount groups: columns 2..3, rows 1..rowCount. Empty (left > right or
// top > bottom) when the rectangle covers no teacher cell.
inline CellRect teacherPart(CellRect r, int rowCount) {
    return {std::max(r.left, kSchoolAColumn), std::max(r.top, 1), std::min(r.right, kSchoolBColumn),
            std::min(r.bottom, rowCount)};
}

inline bool isEmptyRect(const CellRect& r) {
    return r.left > r.right || r.top > r.bottom;
}

}  // namespace orvane::table

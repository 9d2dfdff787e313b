#pragma once
// A sheet to print: what goes on paper, without saying how. A title, a few
// lines under it, a table with column headings and one row per entry, notes
// under the table, signature lines and a footer. The painter in
// ui_common/sheet lays any sheet out on A4 pages, repeating the title block
// and the column headings on every page and numbering the pages.
//
// Texts are GBK bytes, as everywhere in the domain.

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::sheet {

enum class Align { Left, Centre };

struct Column {
    std::string heading;
    int widthShare = 1;  // the column's part of the table's width, relative to the others
    Align align = Align::Left;
};

// A cell: its text, and a mark printed after it in a small frame ("男", "女")
// that reads the same on a black-and-white printer. textColour is the text's
// colour (0xRRGGBB) on a colour printer.
struct Cell {
    std::string text;
    std::string mark;
    std::uint32_t textColour = 0x000000;
};
using Row = std::vector<Cell>;  // one cell per column

// A cell of black text without a mark.
inline Cell textCell(std::string text) {
    return {std::move(text), {}, 0x000000};
}

struct Sheet {
    std::string title;
    std::vector<std::string> headLines;  // under the title, on every page
    std::vector<Column> columns;
    std::vector<Row> rows;
    std::vector<std::string> notes;            // under the table, on the last page
    std::vector<std::string> signatureLabels;  // "主考", "制表": a label and a line to sign on
    std::string footer;  // left of every page's foot; the page number is right
};

// "第 n 页 共 m 页".
std::string pageNumberText(int page, int pageCount);

}  // namespace orvane::sheet

/*
 * Builds the page-number text for printed sheets from GBK literals and decimal numbers.
 */
#include "shared/print_sheet.h"

#include "shared/gbk.h"

namespace orvane::sheet {

std::string pageNumberText(int page, int pageCount) {
    return gbk::lit("第 ") + std::to_string(page) + gbk::lit(" 页 共 ") +
           std::to_string(pageCount) + gbk::lit(" 页");
}

}  // namespace orvane::sheet

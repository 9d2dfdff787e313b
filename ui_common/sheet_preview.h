#pragma once
// Printing a sheet: Qt's print preview, from which the user picks a printer
// and prints. Behind an interface, so tests see the sheet without a dialog.

#include "shared/print_sheet.h"

class QWidget;

namespace orvane::ui {

class SheetPreview {
  public:
    virtual ~SheetPreview() = default;
    virtual void show(QWidget* parent, const sheet::Sheet& sheet) = 0;
};

// QPrintPreviewDialog on a high-resolution printer, painted by paintSheet.
class PrintPreviewSheet : public SheetPreview {
  public:
    void show(QWidget* parent, const sheet::Sheet& sheet) override;
};

}  // namespace orvane::ui

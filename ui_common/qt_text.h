#pragma once
// GBK bytes <-> QString, only at the widget boundary.

#include <QString>
#include <string>
#include <string_view>

#include "shared/gbk.h"

namespace orvane::ui {

QString toQString(std::string_view gbkBytes);

// GBK text with CR LF or lone CR line breaks as a widget shows it: every line
// break becomes LF.
QString toShownText(std::string_view gbkBytes);

// QString to GBK; characters without a GBK form are listed in unmappable.
gbk::Encoded toGbk(const QString& text);

// The characters GBK cannot hold, for a message: "😀, ①".
QString describeUnmappable(const gbk::Encoded& e);

}  // namespace orvane::ui

/*
 * Converts between the GBK bytes the document stores and QString, passing through UTF-8 both ways
 * while the gbk library does the GBK side.
 */
#include "ui_common/qt_text.h"

#include <QStringList>

namespace orvane::ui {

QString toQString(std::string_view gbkBytes) {
    const std::string utf8 = gbk::toUtf8(gbkBytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString toShownText(std::string_view gbkBytes) {
    QString s = toQString(gbkBytes);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

gbk::Encoded toGbk(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return gbk::fromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString describeUnmappable(const gbk::Encoded& e) {
    QStringList parts;
    for (char32_t c : e.unmappable) {
        const QString s = QString::fromUcs4(&c, 1);
        // A character refused several times is named once, in the order it was first met.
        if (!parts.contains(s)) parts << s;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace orvane::ui

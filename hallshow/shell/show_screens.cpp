/*
 * Holds the chosen show screen, where 0 means automatic and i is screen i (1 based). When a
 * settings path is given, the choice is read at start and written to that file on every choose.
 * showArea, pixelScale and largeEnough all go through showIndex. showIndex finds the screen that
 * holds the window's centre and passes the choice, the screen count and that screen to
 * showScreenIndex.
 */
#include "hallshow/shell/show_screens.h"

#include <QFile>
#include <algorithm>

#include "hallshow/core/show_settings.h"
#include "hallshow/core/slide_fit.h"
#include "shared/decimal.h"
#include "shared/gbk.h"
#include "ui_common/desktop.h"

namespace orvane::hallshow {

namespace {

const std::string kSection = gbk::lit("放映");
const std::string kScreenKey = gbk::lit("放映屏幕");

}  // namespace

ShowScreens::ShowScreens(const ui::Screen& screen, const QString& settingsPath) : screen_(screen) {
    // Without a path there is no settings object; the choice then lives only in chosen_.
    if (settingsPath.isEmpty()) return;
    settings_ = std::make_unique<ConfigIni>(QFile::encodeName(settingsPath).toStdString());
    settings_->load();
    if (const auto v = settings_->value(kSection, kScreenKey)) {
        // A stored value that fails to parse, or is negative, reads as 0, automatic.
        chosen_ = std::max(0, parseDecimal(*v).value_or(0));
    }
}

ShowScreens::~ShowScreens() = default;

void ShowScreens::choose(int chosen) {
    // A negative choice is clamped to 0 before it is kept and written.
    chosen_ = std::max(0, chosen);
    if (settings_) settings_->set(kSection, kScreenKey, std::to_string(chosen_));
}

QStringList ShowScreens::names() const {
    QStringList out;
    const QList<QRect> all = screen_.screens();
    for (int i = 0; i < all.size(); ++i) {
        out << QStringLiteral("屏幕%1  %2×%3").arg(i + 1).arg(all[i].width()).arg(all[i].height());
    }
    return out;
}

int ShowScreens::showIndex(const QRect& windowArea) const {
    const QList<QRect> all = screen_.screens();
    // A window whose centre lies on no screen counts as being on screen 0.
    int windowScreen = 0;
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].contains(windowArea.center())) {
            windowScreen = i;
            break;
        }
    }
    return showScreenIndex(chosen_, static_cast<int>(all.size()), windowScreen);
}

QRect ShowScreens::showArea(const QRect& windowArea) const {
    const QList<QRect> all = screen_.screens();
    // When no screens are listed, the whole screen size from the origin serves as the area.
    if (all.isEmpty()) return QRect(QPoint(0, 0), screen_.size());
    return all[showIndex(windowArea)];
}

double ShowScreens::pixelScale(const QRect& windowArea) const {
    const QRect area = showArea(windowArea);
    // The slide fit on the show screen times that screen's device pixel ratio; for example, a fit
    // of 1.5 on a ratio-2 screen gives 3.
    return fitSlide(area.width(), area.height()).scale * screen_.pixelRatio(showIndex(windowArea));
}

bool ShowScreens::largeEnough(const QRect& windowArea) const {
    const QRect area = showArea(windowArea);
    return isShowScreen(area.width(), area.height());
}

}  // namespace orvane::hallshow

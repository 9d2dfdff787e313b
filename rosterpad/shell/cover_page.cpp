/*
 * Builds the fixed 592 x 322 cover: a background picture, five picture buttons in one row at y
 * 112, and a demo menu that starts hidden. Entering the demo button shows and raises the menu and
 * entering any other button hides it; clicking the demo button shows it too. The other four
 * buttons pass their clicks straight on as the page's signals. Each of the menu's four items emits
 * demoRequested with its own DemoKind. The hover lambdas use demoMenu_ before it is created, which
 * works because they run only on pointer events after the constructor has finished.
 */
#include "rosterpad/shell/cover_page.h"

#include <QLabel>
#include <iterator>

#include "rosterpad/shell/cover_widgets.h"
#include "rosterpad/shell/panel_parts.h"
#include "ui_common/packed_picture.h"

namespace orvane::rosterpad {

CoverPage::CoverPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("coverPage"));
    setFixedSize(592, 322);
    auto* bg = named(new QLabel(this), "coverBackground");
    bg->setPixmap(ui::loadPicture(QStringLiteral(":/ui/cover_bg")));
    bg->setGeometry(0, 0, 592, 322);

    struct Btn {
        const char* name;
        const char* picture;
        int left;
        const char* hint;
    };
    const Btn buttons[] = {{"newButton", "new", 84, "新建一个监考文件"},
                           {"openButton", "open", 179, "打开监考文件 (*.jk)"},
                           {"demoButton", "demo", 274, "演示文件"},
                           {"helpButton", "help", 369, "使用说明"},
                           {"quitButton", "quit", 464, "退出程序"}};
    // Filled in the same order as buttons, so the structured binding below gets them by position;
    // it needs exactly five entries, and adding a button without a matching name there fails to
    // compile.
    PictureButton* made[std::size(buttons)] = {};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const Btn& b = buttons[i];
        auto* pb =
            named(new PictureButton(QStringLiteral(":/ui/btn_") + QLatin1String(b.picture), this),
                  b.name);
        pb->move(b.left, 112);
        pb->setToolTip(uiText(b.hint));
        // Which button is the demo one is decided by its object name, so renaming "demoButton" in
        // the table would stop the menu from opening on hover.
        const bool isDemo = QLatin1String(b.name) == QLatin1String("demoButton");
        // Moving the pointer from the demo button to any other button hides the menu again.
        connect(pb, &PictureButton::pointerEntered, this, [this, isDemo] {
            demoMenu_->setVisible(isDemo);
            if (isDemo) demoMenu_->raise();
        });
        made[i] = pb;
    }
    auto [newButton, openButton, demoButton, helpButton, quitButton] = made;
    connect(newButton, &QAbstractButton::clicked, this, &CoverPage::newRequested);
    connect(openButton, &QAbstractButton::clicked, this, &CoverPage::openRequested);
    connect(demoButton, &QAbstractButton::clicked, this, [this] {
        demoMenu_->show();
        demoMenu_->raise();
    });
    connect(helpButton, &QAbstractButton::clicked, this, &CoverPage::helpRequested);
    connect(quitButton, &QAbstractButton::clicked, this, &CoverPage::quitRequested);

    demoMenu_ = named(new GradientPanel(this), "demoMenu");
    // With items 24 high at tops 2, 28, 53 and 78, the last one ends at 102, inside the menu's
    // 104; at x 7 and 179 wide, they end at 186, inside its 191.
    demoMenu_->setGeometry(246, 206, 191, 104);
    struct Item {
        const char* name;
        const char* caption;
        int top;
        DemoKind kind;
    };
    // One blank before every name, so that the four names start in one column.
    const Item items[] = {
        {"cartoonDemoItem", " 卡通系列 (30组)", 2, DemoKind::Cartoon},
        {"threeKingdomsDemoItem", " 三国系列 (40组)", 28, DemoKind::ThreeKingdoms},
        {"martialArtsDemoItem", " 武侠系列 (60组)", 53, DemoKind::MartialArts},
        {"redChamberDemoItem", " 红楼系列 (120组)", 78, DemoKind::RedChamber}};
    for (const Item& it : items) {
        auto* item = named(new DemoItem(QString::fromUtf8(it.caption), demoMenu_), it.name);
        item->move(7, it.top);
        // The kind is copied out because it refers to the local items array, which is gone once
        // the constructor returns; capturing it would leave the lambda with a dangling reference.
        const DemoKind kind = it.kind;
        connect(item, &DemoItem::clicked, this, [this, kind] { emit demoRequested(kind); });
    }
    // Stays hidden until the demo button is entered or clicked.
    demoMenu_->hide();
}

}  // namespace orvane::rosterpad

/*
 * Follows the tray from the channel to the drawn pixels. The TrayTest cases send icons, titles and
 * menus through the client or raw calls and read what the fake tray recorded. The plain tests give
 * descriptions straight to trayMenuFrom and render a TrayFace into an image, with no host
 * involved.
 */
#include "host_fixture.h"

namespace veltora::test {
namespace {

using enum TrayEntryType;
const QString iconPath = VELTORA_SOURCE_DIR "/assets/icons/tray.svg";

struct TrayTest : HostTest {
    TrayChannel client{context.channels};
};

TEST_F(TrayTest, HasAnItemFromTheFirstIconUntilDestroyedAndKeepsTheMenuBeyond) {
    // Before the first icon these calls succeed without making an item.
    for (const char* method : {"setTitle", "setToolTip", "setIconPosition", "popUpContextMenu", "destroy"}) {
        EXPECT_EQ(call("tray_manager", method), true) << method;
    }
    EXPECT_TRUE(call("tray_manager", "getBounds").isNull());
    EXPECT_EQ(tray->madeCount, 0);

    await(client.setIcon(iconPath));
    // A second icon goes to the existing item, so madeCount stays 1.
    await(client.setIcon(iconPath));
    await(client.setToolTip("veltora"));
    // No menu has been set yet, so nothing pops up and popUpCount is still 0 further down.
    await(client.popUpContextMenu());
    EXPECT_EQ(tray->madeCount, 1);
    EXPECT_EQ(tray->toolTip, "veltora");
    EXPECT_EQ(call("tray_manager", "getBounds"),
              QVariantMap({{"x", 1200.0}, {"y", 0.0}, {"width", 60.0}, {"height", 24.0}}));

    await(client.setContextMenu({{.label = "Show"}}));
    await(client.destroy());
    await(client.popUpContextMenu());
    EXPECT_FALSE(tray->isShown);
    EXPECT_EQ(tray->popUpCount, 0);

    // Makes a second item, which takes over the menu set before the first was destroyed.
    await(client.setIcon(iconPath));
    await(client.popUpContextMenu());
    EXPECT_EQ(tray->madeCount, 2);
    EXPECT_EQ(tray->popUpCount, 1);
    EXPECT_EQ(tray->menu.value(0).label, "Show");
}

// An icon alone is 8 + 18 + 8 = 34 wide, and a title adds 48 to make 82. The column has a fixed
// width, so a longer rate, the same icon again or a change of side records no new width.
TEST_F(TrayTest, ResizesOnlyWhenSomethingAppearsDisappearsOrChangesSize) {
    await(client.setIcon(iconPath));
    await(client.setTitle("1 B/s\n2 B/s"));
    await(client.setTitle("1023 KB/s\n2 B/s"));
    await(client.setIcon(iconPath));
    call("tray_manager", "setIconPosition", QVariantMap{{"iconPosition", "right"}});
    EXPECT_EQ(tray->face.title, "1023 KB/s\n2 B/s");
    EXPECT_TRUE(tray->face.isImageRight);
    await(client.setTitle(""));
    // Text that is no picture leaves no image. With the title gone too, just the two margins of 8
    // remain, which gives 16.
    call("tray_manager", "setIcon", QVariantMap{{"base64Icon", "no picture"}, {"iconSize", 18}});
    EXPECT_EQ(tray->widths, QList<qreal>({34, 82, 34, 16}));
}

TEST_F(TrayTest, RunsTheActionOfTheChosenEntryOfThePresentMenuOnly) {
    QStringList ran;
    const auto noting = [&](const QString& name) { return [&ran, name] { ran.append(name); }; };
    const Subscription choices = client.onMenuItemClick(noting("told"));
    const TrayEntry node{.type = checkbox, .label = "Node", .checked = true, .onClick = noting("node")};
    const TrayEntry inner{.type = submenu, .label = "Inner", .submenu = {node}, .onClick = noting("inner")};
    const QList<TrayEntry> entries{{.type = separator}, {.type = submenu, .label = "Outer", .submenu = {inner}}};
    await(client.setIcon(iconPath));
    await(client.setContextMenu(entries));
    // Ids count from 1024, and the separator takes the first one.
    EXPECT_EQ(tray->menu[0].id, 1024);
    EXPECT_FALSE(tray->menu[0].isEnabled);
    // A copy of the tray that still holds the first menu, for choosing from it after it has been
    // replaced.
    const FakeTray stale = *tray;

    // The entries are the same as before, so their labels cannot tell a stale choice from a
    // present one.
    await(client.setContextMenu(entries));
    stale.choose({"Outer", "Inner", "Node"});
    tray->choose({"Outer", "Inner", "Node"});
    processPendingEvents();
    // The stale choice leaves no trace. The present one runs the action of the entry before the
    // listener, and the submenus on the way to it do not run theirs.
    EXPECT_EQ(ran, QStringList({"node", "told"}));
}

TEST_F(TrayTest, AChoiceFromTheShownMenuStillRunsWhileTheNextIsOnItsWay) {
    QStringList ran;
    await(client.setIcon(iconPath));
    await(client.setContextMenu({{.label = "Show", .onClick = [&ran] { ran.append("earlier"); }}}));
    // Not awaited yet, so the tray still shows the earlier menu when the choice is made. The
    // earlier actions must therefore outlive the call that replaces them.
    Task<> replacing = client.setContextMenu({{.label = "Show", .onClick = [&ran] { ran.append("later"); }}});
    tray->choose({"Show"});
    await(std::move(replacing));
    tray->choose({"Show"});
    processPendingEvents();
    EXPECT_EQ(ran, QStringList({"earlier", "later"}));
}

TEST(TrayMenu, ReadsEachKeyStrictlyAndOnlyWhereItApplies) {
    // Puts the description behind two entries that must be dropped, one that is no map and one
    // without an id. It comes first in the result only if both are skipped.
    const auto itemOf = [](QVariantMap description) {
        description.insert("id", 1);
        return trayMenuFrom(
                   QVariantMap{{"items", QVariantList{"no map", QVariantMap{{"type", "normal"}}, description}}})
            .first();
    };
    const QVariantMap nested{{"items", QVariantList{QVariantMap{{"id", 2}, {"type", "normal"}}}}};
    EXPECT_FALSE(itemOf({{"type", "normal"}}).isEnabled);
    // A number does not count as a boolean. An entry is enabled only by an explicit false, so a
    // missing or mistyped key leaves it disabled.
    EXPECT_FALSE(itemOf({{"type", "normal"}, {"disabled", 0}}).isEnabled);
    EXPECT_TRUE(itemOf({{"type", "normal"}, {"disabled", false}}).isEnabled);
    EXPECT_EQ(itemOf({{"type", "normal"}, {"label", 5}}).label, "");
    EXPECT_EQ(itemOf({{"type", "normal"}, {"checked", true}}).state, Qt::Unchecked);
    // A checkbox without a checked key is in neither state, while other types ignore the key.
    EXPECT_EQ(itemOf({{"type", "checkbox"}}).state, Qt::PartiallyChecked);
    EXPECT_EQ(itemOf({{"type", "checkbox"}, {"checked", false}}).state, Qt::Unchecked);
    EXPECT_EQ(itemOf({{"type", "checkbox"}, {"checked", true}}).state, Qt::Checked);
    EXPECT_TRUE(itemOf({{"type", "checkbox"}, {"submenu", nested}}).submenu.isEmpty());
    // Type names are case sensitive, and an unknown one falls back to normal, as does a submenu
    // without its items.
    EXPECT_EQ(itemOf({{"type", "Separator"}}).type, normal);
    EXPECT_EQ(itemOf({{"type", "submenu"}}).type, normal);
    EXPECT_EQ(itemOf({{"type", "submenu"}, {"submenu", nested}}).submenu.value(0).id, 2);
}

/// The rectangle around what is drawn in one colour, in points.
QRectF extentOf(const TrayFace& face, const QColor& color) {
    // Four pixels make a point, so edges are measured to a quarter of a point.
    constexpr qreal scale = 4;
    const QImage image = face.render(22, Qt::blue, scale);
    QRectF extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The colour must match exactly, so blended pixels at the edges of letters do not
            // count. Text is therefore compared with a tolerance.
            if (image.pixelColor(x, y) == color) {
                extent |= QRectF(QPointF(x, y) / scale, QSizeF(1, 1) / scale);
            }
        }
    }
    return extent;
}

TEST(TrayFace, PutsTheIconOnEitherSideAndTintsOnlyATemplate) {
    QImage square(18, 18, QImage::Format_RGB32);
    square.fill(Qt::red);
    // The template turns from red to blue. It starts after the margin of 8 and is centred in
    // height: (22 - 18) / 2 = 2.
    EXPECT_EQ(extentOf({.image = square, .isTemplate = true}, Qt::blue), QRectF(8, 2, 18, 18));

    TrayFace face{.image = square, .title = "8"};
    EXPECT_EQ(extentOf(face, Qt::red), QRectF(8, 2, 18, 18));
    // The text ends at the right margin, 82 - 8 = 74.
    EXPECT_NEAR(extentOf(face, Qt::blue).right(), 74, 1);
    face.isImageRight = true;
    // On the right the icon starts at 82 - 8 - 18 = 56, and the text ends 6 before it, at 50.
    EXPECT_EQ(extentOf(face, Qt::red), QRectF(56, 2, 18, 18));
    EXPECT_NEAR(extentOf(face, Qt::blue).right(), 50, 1);
}

TEST(TrayFace, CentresTheLinesAndKeepsThemInTheirColumn) {
    const auto textOf = [](const QString& title) { return extentOf({.title = title}, Qt::blue); };
    EXPECT_NEAR(textOf("8").center().y(), 11, 1);
    EXPECT_NEAR(textOf("8\n8").center().y(), 11, 1);
    // A second line adds exactly 9 to the height, and the pair stays centred on 11, half of 22.
    EXPECT_EQ(textOf("8\n8").height(), textOf("8").height() + 9);
    // Lines after the second do not move the text up.
    EXPECT_EQ(textOf("8\n8\n8\n8").top(), textOf("8\n8").top());
    // Text far too wide for the column must not run into the left margin.
    EXPECT_GE(textOf(QString(30, 'W')).left(), 8);

    // The longest rate keeps its first digit, in any font.
    EXPECT_NE(TrayFace{.title = "1023 MB/s"}.render(22, Qt::blue, 2),
              TrayFace{.title = "023 MB/s"}.render(22, Qt::blue, 2));
}

} // namespace
} // namespace veltora::test

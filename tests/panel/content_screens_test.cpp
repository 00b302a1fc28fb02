#include "l10n/messages.h"
#include "panel/client/panel_json.h"
#include "panel/data/panel_providers.h"
#include "panel/notices/notice_state.h"
#include "support/account/account_test.h"
#include "support/kit/assistive_technology.h"
#include "ui_kit/navigation/navigation.h"

#include <QAccessible>
#include <QQuickItem>

namespace veltora::test {
namespace {

constexpr const char* knowledgePath = "/api/v1/user/knowledge/fetch";

class ContentScreens : public AccountTest {
protected:
    void SetUp() override { storeAuthorisation(); }

    /// Clicks the words `link` of the text block that reads `text`.
    void clickLink(const QString& text, const QString& link) {
        QQuickItem& block = screen->get(text);
        QRectF cursor;
        QMetaObject::invokeMethod(&block, "positionToRectangle", Q_RETURN_ARG(QRectF, cursor),
                                  Q_ARG(int, static_cast<int>(text.indexOf(link) + 2)));
        screen->clickAt(block.mapToScene(cursor.center()).toPoint());
    }

    qsizetype articleFetches() {
        return std::ranges::count_if(panel.requestsTo(knowledgePath),
                                     [](const auto& request) { return request.target.contains("id="); });
    }
};

TEST_F(ContentScreens, SearchingFindsAnArticleWhoseBodyIsFetchedOnceWhenItOpens) {
    show("Veltora.Panel", "KnowledgeBasePage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Your first connection"));
    screen->click("Search the knowledge base");
    screen->type("  COUPON ");
    ASSERT_TRUE(waitUntil([&] { return !screen->shows("Your first connection"); }));
    EXPECT_TRUE(screen->shows("Coupons and gift cards"));

    panel.stall(knowledgePath);
    screen->click("Coupons and gift cards");
    ASSERT_TRUE(waitUntil([&] { return articleFetches() == 1; }));
    panel.restore(knowledgePath);
    panel.respond(panel.requests.last());
    ASSERT_TRUE(comesToShow("Try the coupon WELCOME20 or the gift card GIFT-2000."));
    screen->click("Coupons and gift cards");
    screen->click("Coupons and gift cards");
    EXPECT_TRUE(comesToShow("Try the coupon WELCOME20 or the gift card GIFT-2000."));
    EXPECT_EQ(articleFetches(), 1);

    screen->click("Search the knowledge base");
    screen->type(QString(12, QChar('x')));
    ASSERT_TRUE(comesToShow("No matching articles"));
    screen->click("Clear");
    EXPECT_TRUE(comesToShow("Your first connection"));
}

TEST_F(ContentScreens, AnOpenArticleOnAPageAboveTheHomeGoesQuietlyWithTheWindow) {
    // The model that owns the articles' details goes before the rows that show them.
    show("Veltora.Panel", "Item {}", {760, 720});
    spawn(pushPage(window.get(), {.source = "Panel/knowledge/KnowledgeBasePage.qml"}));
    ASSERT_TRUE(comesToShow("Choosing a node"));
    screen->click("Choosing a node");
    ASSERT_TRUE(comesToShow("Test the latency, then take the nearest region."));
    screen.reset();
    window.reset();
}

TEST_F(ContentScreens, AnArticleThatFailsToLoadOffersARetryForItAlone) {
    show("Veltora.Panel", "KnowledgeBasePage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Choosing a node"));
    panel.fail(knowledgePath, 500, "Down");
    screen->click("Choosing a node");
    ASSERT_TRUE(comesToShow("Could not load account data"));
    EXPECT_FALSE(screen->shows("Down"));
    panel.restore(knowledgePath);
    screen->click("Retry");
    EXPECT_TRUE(comesToShow("Test the latency, then take the nearest region."));
    EXPECT_EQ(articleFetches(), 2);
}

TEST_F(ContentScreens, AnArticleWithoutABodySaysSoAndAPanelWithoutArticlesStillOffersTheSearch) {
    panel.state.articles = {json::object{{"id", 9}, {"category", ""}, {"title", "Blank page"}, {"body", " "}}};
    show("Veltora.Panel", "KnowledgeBasePage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Blank page"));
    screen->click("Blank page");
    EXPECT_TRUE(comesToShow(messages::noData()));

    panel.state.articles.clear();
    knowledgeArticlesProvider.invalidate(container());
    ASSERT_TRUE(comesToShow(messages::noKnowledge()));
    EXPECT_TRUE(screen->shows(messages::searchKnowledge()));
}

TEST_F(ContentScreens, ANoticeOpensItsWebLinksInTheBrowserAndRefusesTheOthers) {
    json::object notice = panel.state.notices.front().as_object();
    notice["id"] = 6;
    notice["title"] = "Where to ask";
    notice["content"] =
        R"(<p>Read <a href="/knowledge#start">the guide</a>, mail <a href="mailto:help@example.com">the)"
        R"( desk</a>, see <a href="data:image/svg+xml;base64,PHN2Zz4=">the map</a> or <a)"
        R"( href="data:text/html;base64,PHNjcmlwdD4=">the form</a>.</p>)";
    panel.state.notices.insert(panel.state.notices.begin(), notice);
    show("Veltora.Panel", "NoticesPage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Where to ask"));
    screen->click("Where to ask");
    const QString text = "Read the guide, mail the desk, see the map or the form.";
    ASSERT_TRUE(comesToShow(text));

    clickLink(text, "the guide");
    ASSERT_TRUE(waitUntil([&] { return user.openedLinks.size() == 1; }));
    EXPECT_EQ(user.openedLinks[0].path(), "/knowledge");
    EXPECT_EQ(user.openedLinks[0].fragment(), "start");
    EXPECT_TRUE(user.openedLinks[0].scheme().startsWith("http")) << qPrintable(user.openedLinks[0].toString());

    // A picture may be embedded, but no link opens one: the system would show it, or run what it holds.
    for (const char* refused : {"the desk", "the map", "the form"}) {
        clickLink(text, refused);
        EXPECT_TRUE(comesToSay(messages::linkNotSupported())) << refused;
    }
    EXPECT_EQ(user.openedLinks.size(), 1) << qPrintable(user.openedLinks.value(1).toString());

    // The keyboard reaches each link, and assistive technology hears it as one; Enter holds it to the same rules.
    QStringList walked;
    for (int stop = 0; stop < 12 && screen->focusedName() != "the form"; ++stop) {
        screen->press(Qt::Key_Tab);
        walked << screen->focusedName();
    }
    EXPECT_THAT(walked, testing::IsSupersetOf({"the guide", "the desk", "the map", "the form"}))
        << walked.join(" > ").toStdString();
    for (const QString& link : {"the desk", "the guide"}) {
        while (screen->focusedName() != link && walked.size() < 40) {
            screen->press(Qt::Key_Backtab);
            walked << screen->focusedName();
        }
        ASSERT_EQ(screen->focusedName(), link);
        const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(window.get())->focusChild();
        EXPECT_EQ(heard->role(), QAccessible::Link);
        const auto children = window->activeFocusItem()->childItems();
        EXPECT_TRUE(std::ranges::any_of(children, [](const QQuickItem* child) {
            return QString(child->metaObject()->className()).startsWith("FocusRing") && child->isVisible();
        }));
        screen->press(Qt::Key_Return);
    }
    EXPECT_TRUE(comesToSay(messages::linkNotSupported()));
    ASSERT_TRUE(waitUntil([&] { return user.openedLinks.size() == 2; }));
    EXPECT_EQ(user.openedLinks[1], user.openedLinks[0]);
}

TEST_F(ContentScreens, ANoticeOrAnArticleOpenedByKeyboardKeepsTheFocusOnItsRow) {
    const QList<std::tuple<QString, QString, QString>> rows{
        {"NoticesPage {}", "Welcome", "This panel runs on your own computer, and its money is not real."},
        {"KnowledgeBasePage {}", "Choosing a node", "Test the latency, then take the nearest region."},
    };
    for (const auto& [page, title, body] : rows) {
        show("Veltora.Panel", page, {760, 720});
        ASSERT_TRUE(comesToShow(title));
        for (int stop = 0; stop < 12 && screen->focusedName() != title; ++stop) {
            screen->press(Qt::Key_Tab);
        }
        ASSERT_EQ(screen->focusedName(), title);
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            screen->press(key);
            ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->shows(body) == (key == Qt::Key_Space); }));
            EXPECT_EQ(screen->focusedName(), title) << page.toStdString();
            EXPECT_TRUE(screen->window().activeFocusItem()->property("visualFocus").toBool()) << page.toStdString();
        }
    }
}

TEST_F(ContentScreens, TheNoticesPageReadsWhatOpensAndKeepsItsHeaderOverNoNotices) {
    const auto readIds = [&] {
        return container().read(noticeReadStateProvider).data.value_or(NoticeReadState()).readIds;
    };
    show("Veltora.Panel", "NoticesPage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Welcome"));
    EXPECT_TRUE(screen->get(messages::markAllAsRead()).isEnabled());
    screen->click("Welcome");
    ASSERT_TRUE(waitUntil([&] { return readIds() == QSet<qint64>{1}; }));
    screen->click(messages::markAllAsRead());
    ASSERT_TRUE(waitUntil([&] { return !screen->get(messages::markAllAsRead()).isEnabled(); }));
    EXPECT_EQ(readIds(), QSet<qint64>({1, 2, 3, 4}));

    panel.state.notices = json::array();
    panelNoticesProvider.invalidate(container());
    ASSERT_TRUE(comesToShow(messages::noNotices()));
    EXPECT_TRUE(screen->shows(messages::noticesDescription()));
    EXPECT_FALSE(screen->get(messages::markAllAsRead()).isEnabled());
}

TEST_F(ContentScreens, AfterScrollingTheNoticesToTheirEndAndBackTheRowsInViewStandInTheTreeAndAWalkStaysSmall) {
    json::array notices;
    for (int index = 0; index < 25; ++index) {
        notices.push_back(json::object{{"id", index + 1},
                                       {"title", "Notice " + std::to_string(index)},
                                       {"content", "<p>Read <a href=\"https://example.com/\">the guide</a>.</p>"}});
    }
    panel.state.notices = notices;
    // Listening from the start, as a screen reader does.
    AssistiveTechnology technology;
    show("Veltora.Panel", "NoticesPage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Notice 0"));
    screen->click("Notice 0");
    ASSERT_TRUE(comesToShow("Read the guide."));
    const auto walk = [&] { return walkTree(QAccessible::queryAccessibleInterface(window.get())); };
    const int before = walk().visited;
    const QRect shown = QAccessible::queryAccessibleInterface(window.get())->rect();
    // 30 notches of the wheel over the middle of the page to its end, and as many back, after each of which the
    // notice at that end opens through assistive technology.
    for (const auto& [notch, name] : {std::pair{-1, "Notice 24"}, {1, "Notice 0"}}) {
        for (int step = 0; step < 30; ++step) {
            const QPoint middle(window->width() / 2, window->height() / 2);
            QWheelEvent event(middle, window->mapToGlobal(middle), {}, {0, 120 * notch}, {}, {}, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(window.get(), &event);
            screen->settle();
        }
        TreeWalk tree = walk();
        EXPECT_LT(tree.visited, 2 * before) << name;
        ASSERT_TRUE(tree.named.contains(name)) << name;
        EXPECT_TRUE(shown.contains(tree.named.at(name)->rect())) << name;
        EXPECT_FALSE(tree.named.at(name)->state().expanded) << name;
        tree.named.at(name)->actionInterface()->doAction("Press");
        screen->settle();
        tree = walk();
        ASSERT_TRUE(tree.named.contains(name)) << name;
        EXPECT_TRUE(tree.named.at(name)->state().expanded) << name;
    }
}

TEST_F(ContentScreens, APanelsTenThousandNoticesMakeOnlyTheRowsInView) {
    json::array notices;
    for (int index = 0; index < 10'000; ++index) {
        notices.push_back(json::object{{"id", index + 1}, {"title", "Notice " + std::to_string(index)}});
    }
    panel.state.notices = notices;
    show("Veltora.Panel", "NoticesPage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Notice 0"));
    const auto rows =
        std::ranges::count_if(screen->visibleNames(), [](const QString& name) { return name.startsWith("Notice "); });
    EXPECT_GT(rows, 3);
    EXPECT_LT(rows, 100);
    EXPECT_FALSE(screen->shows("Notice " + QString::number(shownItemLimit))) << "Beyond the bound, nothing is kept";
}

} // namespace
} // namespace veltora::test

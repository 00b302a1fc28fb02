/*
 * Exercises the notices and knowledge base pages in a real window: loading, searching, links,
 * reading state, keyboard focus and what assistive technology is told. Each test prepares the
 * panel's state first and then shows a page, because a page already open sees a change only after
 * its provider is invalidated. Actions go through screen, while panel's request log and
 * user.openedLinks tell what left the application. Several tests look at the item tree or the
 * accessibility tree directly, for things that the visible text alone does not show.
 */
#include "l10n/messages.h"
#include "panel/client/panel_json.h"
#include "panel/data/panel_providers.h"
#include "panel/notices/notice_state.h"
#include "state/services.h"
#include "support/account/account_test.h"
#include "support/http/test_server.h"
#include "support/kit/assistive_technology.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/pictures/network_picture.h"

#include <QAccessible>
#include <QBuffer>
#include <QQuickItem>

namespace veltora::test {
namespace {

constexpr const char* knowledgePath = "/api/v1/user/knowledge/fetch";

class ContentScreens : public AccountTest {
protected:
    void SetUp() override { storeAuthorisation(); }

    /// Clicks the words `link` of the text block that reads `text`.
    void clickLink(const QString& text, const QString& link) {
        // The second character inside the link is aimed at, so that the click does not land on its
        // edge. In "Read the guide, ..." the link starts at 5 and the position is 7. The words are
        // found by their first occurrence, so they must not stand earlier in the text. The method
        // is called by name, as the text item is known here only as a QQuickItem.
        QQuickItem& block = screen->get(text);
        QRectF cursor;
        QMetaObject::invokeMethod(&block, "positionToRectangle", Q_RETURN_ARG(QRectF, cursor),
                                  Q_ARG(int, static_cast<int>(text.indexOf(link) + 2)));
        screen->clickAt(block.mapToScene(cursor.center()).toPoint());
    }

    // The list and a single article are fetched from the same path; only the request for an
    // article carries an id in its query.
    qsizetype articleFetches() {
        return std::ranges::count_if(panel.requestsTo(knowledgePath),
                                     [](const auto& request) { return request.target.contains("id="); });
    }
};

/// The last visible item below `root` whose property `name` holds `value`.
const QQuickItem* topmostWith(const QQuickItem* root, const char* name, const QVariant& value) {
    // Goes depth first and lets a later match replace an earlier one, so a child wins over its
    // parent and a later sibling, normally painted on top, over an earlier one. The result is null
    // if nothing matches, which callers have to check.
    const QQuickItem* found = root->isVisible() && root->property(name) == value ? root : nullptr;
    for (const QQuickItem* child : root->childItems()) {
        if (const QQuickItem* inner = topmostWith(child, name, value)) {
            found = inner;
        }
    }
    return found;
}

TEST_F(ContentScreens, ThePanelsPicturesComeFromItsOwnMachineWhenItIsThere) {
    TestServer pictures;
    // The picture is made in memory and served by a second local server, so the test needs no
    // file.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    image.save(&png, "PNG");
    pictures.answer("/cover.png", {.body = png.data()});
    show("Veltora.Panel", "NoticeCoverImage { objectName: 'cover'; width: 320 }");
    // Read before the session is there, when the panel's address does not yet count as local. The
    // session asked for next turns it to true.
    EXPECT_FALSE(read(panelIsLocalProvider));
    // The stand-in panel answers from loopback, and so may name pictures there.
    ASSERT_TRUE(session().loggedIn);
    EXPECT_TRUE(read(panelIsLocalProvider));
    QQuickItem& cover = screen->get("cover");
    const auto picture = cover.findChildren<NetworkPicture*>();
    ASSERT_EQ(picture.size(), 1);
    // Set only now, since a picture on a loopback address is allowed only once the panel is known
    // to be local.
    cover.setProperty("source", pictures.url("/cover.png").toString());
    EXPECT_TRUE(waitUntil([&] { return picture[0]->status() == NetworkPicture::Ready; }));
    EXPECT_EQ(pictures.requests.size(), 1);
}

TEST_F(ContentScreens, SearchingFindsAnArticleWhoseBodyIsFetchedOnceWhenItOpens) {
    show("Veltora.Panel", "KnowledgeBasePage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Your first connection"));
    // The first article stands 20 below the search field, and the next 12 below it.
    const QQuickItem* field = topmostWith(window->contentItem(), "placeholder", "Search the knowledge base");
    const QQuickItem* list = topmostWith(window->contentItem(), "sidePadding", 20);
    ASSERT_TRUE(field != nullptr && list != nullptr);
    QList<const QQuickItem*> rows;
    for (const QQuickItem* row : list->property("contentItem").value<QQuickItem*>()->childItems()) {
        // Leaves out the row that holds the search field, as well as hidden and empty ones.
        if (row->isVisible() && !row->isAncestorOf(field) && row->height() > 0) {
            rows << row;
        }
    }
    // A list view does not keep its child items in visual order, so they are sorted by position
    // before the gaps are measured.
    std::ranges::sort(rows, {}, &QQuickItem::y);
    ASSERT_GE(rows.size(), 2);
    const auto top = [](const QQuickItem* item) { return item->mapToScene({}).y(); };
    EXPECT_EQ(top(rows[0]) - (top(field) + field->height()), 20);
    EXPECT_EQ(top(rows[1]) - (top(rows[0]) + rows[0]->height()), 12);
    screen->click("Search the knowledge base");
    // The spaces and capitals are deliberate: the search has to ignore both.
    screen->type("  COUPON ");
    ASSERT_TRUE(waitUntil([&] { return !screen->shows("Your first connection"); }));
    EXPECT_TRUE(screen->shows("Coupons and gift cards"));

    // Holds the article's request open, so that it can be counted before an answer arrives.
    // Restoring the path affects later requests; the one held is answered by hand.
    panel.stall(knowledgePath);
    screen->click("Coupons and gift cards");
    ASSERT_TRUE(waitUntil([&] { return articleFetches() == 1; }));
    panel.restore(knowledgePath);
    panel.respond(panel.requests.last());
    ASSERT_TRUE(comesToShow("Try the coupon WELCOME20 or the gift card GIFT-2000."));
    // The first click closes the article and the second opens it again. The body must come from
    // what was already fetched, so the count stays at 1.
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
    // Puts the page on top of an empty home, so that it is owned by the navigation and not by the
    // window's root.
    spawn(pushPage(window.get(), {.source = "Panel/knowledge/KnowledgeBasePage.qml"}));
    ASSERT_TRUE(comesToShow("Choosing a node"));
    screen->click("Choosing a node");
    ASSERT_TRUE(comesToShow("Test the latency, then take the nearest region."));
    // The window is taken down while the article is still open, which is the moment under test.
    // The screen goes first, because it works on the window.
    screen.reset();
    window.reset();
}

TEST_F(ContentScreens, AnArticleThatFailsToLoadOffersARetryForItAlone) {
    show("Veltora.Panel", "KnowledgeBasePage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Choosing a node"));
    // Set after the list has loaded, so only the article's own request fails. The page shows its
    // general text and not the server's "Down".
    panel.fail(knowledgePath, 500, "Down");
    screen->click("Choosing a node");
    ASSERT_TRUE(comesToShow("Could not load account data"));
    EXPECT_FALSE(screen->shows("Down"));
    panel.restore(knowledgePath);
    screen->click("Retry");
    EXPECT_TRUE(comesToShow("Test the latency, then take the nearest region."));
    // One failed request and one retry.
    EXPECT_EQ(articleFetches(), 2);
}

TEST_F(ContentScreens, AnArticleWithoutABodySaysSoAndAPanelWithoutArticlesStillOffersTheSearch) {
    // A body of a single space counts as no body.
    panel.state.articles = {json::object{{"id", 9}, {"category", ""}, {"title", "Blank page"}, {"body", " "}}};
    show("Veltora.Panel", "KnowledgeBasePage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Blank page"));
    screen->click("Blank page");
    EXPECT_TRUE(comesToShow(messages::noData()));

    panel.state.articles.clear();
    // Changing the panel's state does not reach the open page by itself; the invalidated provider
    // fetches the list again.
    knowledgeArticlesProvider.invalidate(container());
    ASSERT_TRUE(comesToShow(messages::noKnowledge()));
    EXPECT_TRUE(screen->shows(messages::searchKnowledge()));
}

TEST_F(ContentScreens, ANoticeOpensItsWebLinksInTheBrowserAndRefusesTheOthers) {
    json::object notice = panel.state.notices.front().as_object();
    // The copy needs an id of its own to be a separate notice, and it is put at the front so that
    // its row is in view.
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
    // The address in the notice has no host, so it must have been completed with an http one,
    // keeping its path and fragment.
    EXPECT_EQ(user.openedLinks[0].path(), "/knowledge");
    EXPECT_EQ(user.openedLinks[0].fragment(), "start");
    EXPECT_TRUE(user.openedLinks[0].scheme().startsWith("http")) << qPrintable(user.openedLinks[0].toString());

    // A picture may be embedded, but no link opens one: the system would show it, or run what it holds.
    for (const char* refused : {"the desk", "the map", "the form"}) {
        clickLink(text, refused);
        EXPECT_TRUE(comesToSay(messages::linkNotSupported())) << refused;
    }
    // The list still holds only the first link, so none of the three refused ones reached the
    // browser.
    EXPECT_EQ(user.openedLinks.size(), 1) << qPrintable(user.openedLinks.value(1).toString());

    // The keyboard reaches each link, and assistive technology hears it as one; Enter holds it to the same rules.
    QStringList walked;
    // Stops at the last link, or after 12 steps if the focus never gets there.
    for (int stop = 0; stop < 12 && screen->focusedName() != "the form"; ++stop) {
        screen->press(Qt::Key_Tab);
        walked << screen->focusedName();
    }
    EXPECT_THAT(walked, testing::IsSupersetOf({"the guide", "the desk", "the map", "the form"}))
        << walked.join(" > ").toStdString();
    // Goes backwards from the last link, so the desk is met before the guide. The shared limit of
    // 40 recorded steps ends the walk if a link cannot be reached.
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
            // The class name of a type written in QML carries a generated ending, so only its
            // beginning is compared.
            return QString(child->metaObject()->className()).startsWith("FocusRing") && child->isVisible();
        }));
        screen->press(Qt::Key_Return);
    }
    EXPECT_TRUE(comesToSay(messages::linkNotSupported()));
    ASSERT_TRUE(waitUntil([&] { return user.openedLinks.size() == 2; }));
    // Return opens the same address as the click did, and the refused link has added nothing in
    // between.
    EXPECT_EQ(user.openedLinks[1], user.openedLinks[0]);
}

TEST_F(ContentScreens, APageSaysItsTitleOnceWhereverItsBodyIsScrolled) {
    // Twenty more notices make the list longer than the window, so that the heading can scroll out
    // of sight.
    for (int number = 10; number < 30; ++number) {
        json::object notice = panel.state.notices.front().as_object();
        notice["id"] = number;
        notice["title"] = "Notice " + std::to_string(number);
        panel.state.notices.push_back(notice);
    }
    show("Veltora.Panel", "NoticesPage {}", {760, 600});
    ASSERT_TRUE(comesToShow("Notice 10"));
    // As headings in sight: the app bar's title and the body's, unless it has scrolled away.
    const auto isInSight = [](const QQuickItem* item) {
        // An item counts as in sight if its centre lies within every ancestor that clips. An item
        // scrolled out of a list is still visible to Qt, so isVisible alone would not do.
        const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
        for (const QQuickItem* around = item->parentItem(); around != nullptr; around = around->parentItem()) {
            if (around->clip() && !around->mapRectToScene(QRectF({}, around->size())).contains(centre)) {
                return false;
            }
        }
        return true;
    };
    const auto saidTimes = [&] {
        int times = 0;
        const std::function<void(const QQuickItem*)> walk = [&](const QQuickItem* item) {
            // An item with opacity 0 is still visible to Qt, yet nobody sees it, so it is left out
            // together with everything below it.
            if (!item->isVisible() || item->opacity() == 0) {
                return;
            }
            if (const QAccessibleInterface* heard =
                    QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
                heard != nullptr && heard->role() == QAccessible::Heading &&
                heard->text(QAccessible::Name) == messages::notices() && isInSight(item)) {
                ++times;
            }
            for (const QQuickItem* child : item->childItems()) {
                walk(child);
            }
        };
        walk(window->contentItem());
        return times;
    };
    EXPECT_EQ(saidTimes(), 1) << screen->visibleNames().join(" | ").toStdString();
    screen->wheel("Notice 10", -20);
    // Makes sure that the page really scrolled; otherwise the next count would merely repeat the
    // first.
    ASSERT_GT(screen->scrolledAround("Notice 29"), 300);
    EXPECT_EQ(saidTimes(), 1) << "Once the heading has scrolled away, the bar says the title.";
    screen->scrollIntoView(messages::markAllAsRead());
    ASSERT_LE(screen->scrolledAround(messages::markAllAsRead()), 0);
    EXPECT_EQ(saidTimes(), 1);
}

TEST_F(ContentScreens, MarkingAllAsReadByKeyboardMovesTheFocusOnToTheFirstNotice) {
    show("Veltora.Panel", "NoticesPage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Welcome"));
    ASSERT_TRUE(screen->tabTo(messages::markAllAsRead()));
    screen->press(Qt::Key_Space);
    // The focused button disables itself once everything is read. The screen settles on each poll,
    // so the focus has moved on before it is read.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->get(messages::markAllAsRead()).isEnabled(); }));
    // The control after it, not the list around it.
    const QString first = screen->focusedName();
    EXPECT_EQ(first, "New nodes in Frankfurt and London");
    // Focus moved by the program has to keep its keyboard look, or the user would lose sight of
    // where it is.
    EXPECT_TRUE(screen->window().activeFocusItem()->property("visualFocus").toBool()) << first.toStdString();
    screen->press(Qt::Key_Tab);
    EXPECT_NE(screen->focusedName(), first) << "the walk goes on from there";
    EXPECT_FALSE(screen->focusedName().isEmpty());
}

TEST_F(ContentScreens, ALinksStopStandsOnItsOwnWordsThoughTheyStandEarlierInTheTextToo) {
    json::object notice = panel.state.notices.front().as_object();
    notice["id"] = 7;
    notice["title"] = "Twice";
    // The words of the link also stand earlier in the sentence, at 5, while the link itself starts
    // at 21. A stop placed by searching for its words would land on the first.
    notice["content"] = R"(<p>Read the guide, then <a href="/knowledge">the guide</a>.</p>)";
    panel.state.notices.insert(panel.state.notices.begin(), notice);
    show("Veltora.Panel", "NoticesPage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Twice"));
    screen->click("Twice");
    ASSERT_TRUE(comesToShow("Read the guide, then the guide."));
    ASSERT_TRUE(screen->tabTo("the guide"));
    QQuickItem* stop = window->activeFocusItem();
    // The stop is a child of the text item, so its x and the rectangle asked of the text are in
    // the same coordinates.
    QQuickItem* text = stop->parentItem();
    QRectF second;
    QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, second),
                              Q_ARG(int, int(QString("Read the guide, then ").size())));
    EXPECT_NEAR(stop->x(), second.x(), 1) << "the stop stands at " << stop->x() << ", its words at " << second.x();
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
        // Space opens the row and Return closes it again, so the body must be shown after the
        // first key and gone after the second. The focus has to stay on the row both times.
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
        // Until the stored state has loaded there is no data, and an empty set stands for it.
        return container().read(noticeReadStateProvider).data.value_or(NoticeReadState()).readIds;
    };
    show("Veltora.Panel", "NoticesPage {}", {760, 720});
    ASSERT_TRUE(comesToShow("Welcome"));
    EXPECT_TRUE(screen->get(messages::markAllAsRead()).isEnabled());
    screen->click("Welcome");
    // Opening a notice marks that one alone, here the one with id 1. The button then adds the
    // remaining three.
    ASSERT_TRUE(waitUntil([&] { return readIds() == QSet<qint64>{1}; }));
    screen->click(messages::markAllAsRead());
    ASSERT_TRUE(waitUntil([&] { return !screen->get(messages::markAllAsRead()).isEnabled(); }));
    EXPECT_EQ(readIds(), QSet<qint64>({1, 2, 3, 4}));

    panel.state.notices = json::array();
    // With no notices left the description stays above the empty state, and the button has nothing
    // to mark.
    panelNoticesProvider.invalidate(container());
    ASSERT_TRUE(comesToShow(messages::noNotices()));
    EXPECT_TRUE(screen->shows(messages::noticesDescription()));
    EXPECT_FALSE(screen->get(messages::markAllAsRead()).isEnabled());
}

TEST_F(ContentScreens, AfterScrollingTheNoticesToTheirEndAndBackTheRowsInViewStandInTheTreeAndAWalkStaysSmall) {
    json::array notices;
    for (int index = 0; index < 25; ++index) {
        // Ids count from 1 and titles from 0, so the 25 notices end with "Notice 24".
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
    // The size of the tree with one notice open, as the measure for the walks after scrolling.
    const int before = walk().visited;
    const QRect shown = QAccessible::queryAccessibleInterface(window.get())->rect();
    // 30 notches of the wheel over the middle of the page to its end, and as many back, after each of which the
    // notice at that end opens through assistive technology.
    for (const auto& [notch, name] : {std::pair{-1, "Notice 24"}, {1, "Notice 0"}}) {
        for (int step = 0; step < 30; ++step) {
            const QPoint middle(window->width() / 2, window->height() / 2);
            // 120 is one notch of a common wheel, and a negative value moves towards the end of
            // the page. The event goes straight to the window, at its middle.
            QWheelEvent event(middle, window->mapToGlobal(middle), {}, {0, 120 * notch}, {}, {}, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(window.get(), &event);
            screen->settle();
        }
        TreeWalk tree = walk();
        // Rows that were scrolled past must not pile up in the tree; with all 25 kept it would
        // outgrow twice its first size.
        EXPECT_LT(tree.visited, 2 * before) << name;
        ASSERT_TRUE(tree.named.contains(name)) << name;
        EXPECT_TRUE(shown.contains(tree.named.at(name)->rect())) << name;
        // This holds for "Notice 0" too, although it was opened before the scrolling began: it is
        // closed when the view returns to it.
        EXPECT_FALSE(tree.named.at(name)->state().expanded) << name;
        tree.named.at(name)->actionInterface()->doAction("Press");
        screen->settle();
        // Walked again, so that the row's state is taken from the tree as it stands after the
        // press.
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
    // The lower bound shows that rows were made at all, and the upper one that their number
    // follows the window and not the 10,000 notices.
    EXPECT_GT(rows, 3);
    EXPECT_LT(rows, 100);
    // Titles count from 0, so this number belongs to the first notice beyond the limit: a limit of
    // N covers 0 to N - 1.
    EXPECT_FALSE(screen->shows("Notice " + QString::number(shownItemLimit))) << "Beyond the bound, nothing is kept";
}

} // namespace
} // namespace veltora::test

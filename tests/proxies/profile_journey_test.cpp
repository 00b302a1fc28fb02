// A user's whole way with a profile, through the window, over the program and the stand-in core: each change is
// looked for where the user would look, in the card's preview, and where it counts, in what the core is given and in
// where a request through the mixed port goes.
#include "base/files.h"
#include "l10n/messages.h"
#include "proxies/proxies_test.h"
#include "state/actions/setup_action.h"
#include "state/profiles/overrides.h"
#include "state/profiles/profiles.h"
#include "state/run_state.h"
#include "support/core/network.h"
#include "support/http/test_server.h"
#include "support/kit/kit_test.h"
#include "ui_kit/editor/code_editor.h"
#include "ui_kit/navigation/navigator.h"
#include "ui_kit/pictures/qr_code.h"

namespace veltora::test {
namespace {

/// The editor page's title field, which shares its name with the editor while the title is empty.
QQuickItem* findByPlaceholder(QQuickItem* item, const QString& placeholder) {
    QQuickItem* last = item->property("placeholderText") == placeholder && item->isVisible() ? item : nullptr;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findByPlaceholder(child, placeholder)) {
            last = found;
        }
    }
    return last;
}

class ProfileJourney : public ProxiesTest {
protected:
    void SetUp() override {
        start();
        engine = std::make_unique<KitEngine>(container(), windowInterface);
        window = makeKitWindow(*engine, "import Veltora.Proxies", "ProfilesPage {}", {900, 760}, home.root.path());
        screen = std::make_unique<TestWindow>(*window);
        screen->activate();
    }

    [[nodiscard]] testing::AssertionResult comesToShow(const QString& name) {
        const bool isShown = waitUntil([&] { return screen->settle(), screen->shows(name); });
        return testing::AssertionResult(isShown) << qPrintable(screen->visibleNames().join(" | "));
    }

    void openMenuEntry(const QString& card, const QStringList& entries) {
        // The page takes no input while it is busy adding or updating.
        EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(toolkitMessages::loading()); }));
        screen->click(messages::more() + " " + card);
        for (const QString& entry : entries) {
            screen->click(entry);
        }
    }

    /// What the card's preview shows, once it has been generated; the preview is closed again.
    QString previewOf(const QString& card) {
        openMenuEntry(card, {messages::preview()});
        CodeEditor* editor = nullptr;
        const bool isShown = waitUntil([&] {
            screen->settle();
            editor = topmostOf<CodeEditor>(window->contentItem());
            return editor != nullptr && editor->isReadOnly() && !editor->text().isEmpty();
        });
        EXPECT_TRUE(isShown) << qPrintable(screen->visibleNames().join(" | "));
        const QString text = isShown ? editor->text() : QString();
        screen->press(Qt::Key_Escape);
        screen->settle();
        return text;
    }

    /// What the core was given, once it comes to hold `part`.
    [[nodiscard]] testing::AssertionResult appliedConfigComesToHold(const QString& part, bool holds = true) {
        QString config;
        const bool isApplied = waitUntil([&] {
            clock.advanceToDue(1s);
            waitForApplies();
            config = QString::fromUtf8(readFile(home.paths.coreConfigPath()));
            return config.contains(part) == holds;
        });
        return testing::AssertionResult(isApplied) << qPrintable(config);
    }

    QString chooseFile(const QString& name, const QByteArray& bytes) {
        fileDialogs.chosenPath = home.root.filePath(name);
        writeFileCreating(fileDialogs.chosenPath, bytes);
        return fileDialogs.chosenPath;
    }

    void addThrough(const QString& row) {
        screen->click(messages::addProfile());
        screen->click(row);
    }

    /// An add closes what lies above the profiles page. The program asks its own interface, which the window's
    /// stands for here.
    void landOnProfilesPage(int closings) {
        ASSERT_TRUE(waitUntil([&] { return user.popToRootCount == closings; }));
        windowInterface.popToRoot();
        screen->settle();
    }

    void fill(const QString& field, const QString& text) {
        screen->click(field);
        screen->press(Qt::Key_A, Qt::ControlModifier);
        screen->type(text);
    }

    /// The editor on top, once there is one: its page is made when first opened, which a busy machine takes a while
    /// over.
    CodeEditor* shownEditor() {
        CodeEditor* editor = nullptr;
        std::ignore = waitUntil([&] {
            screen->settle();
            editor = topmostOf<CodeEditor>(window->contentItem());
            return editor != nullptr;
        });
        return editor;
    }

    /// Replaces the first `from` in the editor on top by typing over it.
    void retypeInEditor(const QString& from, const QString& to) {
        CodeEditor* editor = shownEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), editor->text().contains(from); }));
        const int start = static_cast<int>(editor->text().indexOf(from));
        screen->clickAt(editor->mapToScene(editor->positionToPoint(start) + QPointF(2, 4)).toPoint());
        editor->select(start, start + static_cast<int>(from.size()));
        screen->type(to);
        ASSERT_THAT(editor->text(), HasText(to));
    }

    /// Where a request for that host through the mixed port lands: the address of its last hop, or "(failed)".
    QString landingOf(const QString& host) {
        return fetchThrough(config.patchClashConfig.mixedPort, origin.url("/", host));
    }

    /// The chain that the core reported for the last request to that host: the last node, then the groups.
    QStringList chainTo(const QString& host) {
        QStringList chains{"(none)"};
        EXPECT_TRUE(waitUntil([&] {
            const QList<TrackerInfo> requests = read(requestsProvider).items();
            for (const TrackerInfo& request : requests) {
                if (request.metadata.host == host) {
                    chains = request.chains;
                }
            }
            return chains != QStringList{"(none)"};
        })) << qPrintable(host);
        return chains;
    }

    /// The end of the row whose check box has this name, where no button is.
    QPoint endOf(const QString& rowName) {
        QQuickItem* row = screen->get(rowName).parentItem();
        return row->mapToScene(QPointF(row->width() - 20, row->height() / 2)).toPoint();
    }

    void addRule(const QString& host, const QString& target) {
        screen->click(messages::add());
        screen->click(messages::content());
        screen->type(host);
        screen->click(messages::splitStrategy());
        screen->click(target);
        screen->click(messages::save());
        ASSERT_TRUE(comesToShow("DOMAIN " + host));
    }

    void leaveTo(const QString& shown) {
        ASSERT_TRUE(waitUntil([&] {
            if (!screen->shows(shown)) {
                screen->click("Back");
            }
            return screen->shows(shown);
        }));
    }

    TestServer server;
};

const QByteArray fileYaml = "rules: ['DOMAIN,file.test,DIRECT', 'MATCH,DIRECT']\n";

TEST_F(ProfileJourney, ProfilesAddedByFileAddressAndPictureAreEditedAndEachChangeIsInThePreviewAndTheCore) {
    server.answer("/sub", {.headers = {{"content-disposition", "attachment; filename=Provider"}},
                           .body = "rules: ['DOMAIN,url.test,DIRECT', 'MATCH,DIRECT']\n"});
    server.answer("/pictured", {.body = "rules: ['DOMAIN,qr.test,DIRECT', 'MATCH,DIRECT']\n"});

    chooseFile("work.yaml", fileYaml);
    addThrough(messages::file());
    ASSERT_TRUE(comesToShow("work.yaml"));
    landOnProfilesPage(1);
    EXPECT_THAT(previewOf("work.yaml"), HasText("DOMAIN,file.test,DIRECT"));
    EXPECT_TRUE(appliedConfigComesToHold("DOMAIN,file.test,DIRECT"));

    addThrough(messages::url());
    screen->type(server.url("/sub").toString());
    screen->click(messages::submit());
    ASSERT_TRUE(comesToShow("Provider"));
    landOnProfilesPage(2);
    EXPECT_THAT(previewOf("Provider"), HasText("DOMAIN,url.test,DIRECT"));
    screen->click("Provider");
    EXPECT_TRUE(appliedConfigComesToHold("DOMAIN,url.test,DIRECT"));

    qrCodeImage(server.url("/pictured").toString(), 240, 12).save(chooseFile("code.png", {}), "PNG");
    addThrough(messages::qrcode());
    ASSERT_TRUE(waitUntil([&] { return read(profilesProvider).size() == 3; }));
    const std::optional<Profile> fromPicture =
        findBy(read(profilesProvider), &Profile::url, server.url("/pictured").toString());
    ASSERT_TRUE(fromPicture);
    const QString pictured = fromPicture->label;
    ASSERT_TRUE(comesToShow(pictured));
    landOnProfilesPage(3);
    EXPECT_THAT(previewOf(pictured), HasText("DOMAIN,qr.test,DIRECT"));
    screen->click(pictured);
    EXPECT_TRUE(appliedConfigComesToHold("DOMAIN,qr.test,DIRECT"));

    // The file itself, changed in the code editor, reaches the core once the form is saved.
    screen->click("work.yaml");
    EXPECT_TRUE(appliedConfigComesToHold("DOMAIN,file.test,DIRECT"));
    openMenuEntry("work.yaml", {messages::edit()});
    ASSERT_TRUE(comesToShow(messages::upload()));
    screen->click(messages::edit());
    retypeInEditor("file.test", "edited.test");
    screen->click(messages::save());
    ASSERT_TRUE(comesToShow(messages::upload()));
    screen->click(messages::save());
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::upload()); }));
    EXPECT_TRUE(appliedConfigComesToHold("DOMAIN,edited.test,DIRECT"));
    EXPECT_THAT(previewOf("work.yaml"), HasText("DOMAIN,edited.test,DIRECT"));
    const std::optional<Profile> work = findBy(read(profilesProvider), &Profile::label, QString("work.yaml"));
    ASSERT_TRUE(work);
    EXPECT_THAT(QString::fromUtf8(readFile(home.paths.profileFilePath(work->id))), HasText("edited.test"));
}

// Modern syntax on purpose: users' scripts are written so.
const QByteArray script = R"(const main = ({ rules = [], ...config }) => ({
  ...config,
  rules: ['DOMAIN,direct.test,REJECT', ...rules.filter((line) => !line?.startsWith('DOMAIN,own'))],
});
)";

TEST_F(ProfileJourney, RulesGroupsAndAScriptDecideWhereARequestGoes) {
    const UpstreamProxy tokyo(UpstreamProxy::Kind::socks5, "127.0.0.2");
    const Profile profile = addProfile("proxies: [" + tokyo.node("Tokyo") +
                                       "]\n"
                                       "proxy-groups: [{name: Main, type: select, proxies: [DIRECT, Tokyo]}]\n"
                                       "hosts: {direct.test: 127.0.0.1, blocked.test: 127.0.0.1, via.test: 127.0.0.1}\n"
                                       "rules: ['DOMAIN,own.test,Main', 'MATCH,DIRECT']\n");
    await(read(setupActionProvider).updateRunState(true));
    EXPECT_EQ(landingOf("via.test"), "127.0.0.1");
    EXPECT_EQ(landingOf("blocked.test"), "127.0.0.1");
    ASSERT_TRUE(comesToShow(profile.label));

    openMenuEntry(profile.label, {messages::more(), messages::override()});
    screen->click(messages::overwriteTypeCustom());
    screen->click(messages::quickFill());
    screen->click(messages::confirm());
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::quickFill()); }));

    // A group of its own, built in the editor sheet.
    screen->click(messages::proxyGroup());
    screen->click(messages::add());
    fill(messages::name(), "Journey");
    screen->click(messages::selectProxies());
    screen->click(messages::addProxies());
    screen->click("Add Tokyo");
    screen->click("Add DIRECT");
    screen->click("Back");
    screen->click("Back");
    screen->click(messages::save());
    EXPECT_TRUE(appliedConfigComesToHold("name: Journey"));
    leaveTo(messages::rule());

    // Two rules, the newer one first, and then the other moved above it.
    screen->click(messages::rule());
    addRule("blocked.test", "REJECT");
    addRule("via.test", "Journey");
    ASSERT_TRUE(screen->holdAndDrag(endOf("DOMAIN blocked.test"), endOf("DOMAIN via.test") - QPoint(0, 10),
                                    [&] { return isDraggingIn(screen->get("DOMAIN blocked.test")); }));
    ASSERT_TRUE(appliedConfigComesToHold("DOMAIN,via.test,Journey"));
    ASSERT_TRUE(waitUntil([&] {
        clock.advanceToDue(1s);
        waitForApplies();
        const QString config = QString::fromUtf8(readFile(home.paths.coreConfigPath()));
        return config.indexOf("DOMAIN,blocked.test,REJECT") < config.indexOf("DOMAIN,via.test,Journey") &&
               config.indexOf("DOMAIN,via.test,Journey") < config.indexOf("DOMAIN,own.test,Main");
    })) << "The moved rule is moved in the configuration too";

    EXPECT_EQ(landingOf("via.test"), "127.0.0.2") << "Through Tokyo, Journey's first member";
    EXPECT_EQ(chainTo("via.test"), (QStringList{"Tokyo", "Journey"}));
    EXPECT_EQ(landingOf("blocked.test"), "(failed)");
    EXPECT_EQ(chainTo("blocked.test"), QStringList{"REJECT"});
    EXPECT_EQ(landingOf("direct.test"), "127.0.0.1");

    leaveTo(messages::addProfile());
    const QString custom = previewOf(profile.label);
    EXPECT_THAT(custom, HasText("DOMAIN,blocked.test,REJECT"));
    EXPECT_THAT(custom, HasText("name: Journey"));

    // A script in place of the custom overrides: made in the code editor from a file, then chosen.
    openMenuEntry(profile.label, {messages::more(), messages::override()});
    screen->click(messages::script());
    screen->click(messages::goToConfigureScript());
    screen->click(messages::add());
    chooseFile("shaper.js", script);
    screen->click(messages::more());
    screen->click(messages::externalFetch());
    screen->click(messages::importFile());
    CodeEditor* editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), editor->text() == QString::fromUtf8(script); }));
    screen->clickAt(TestWindow::centreOf(*findByPlaceholder(window->contentItem(), messages::unnamed())));
    screen->type("Shaper");
    screen->click(messages::save());
    ASSERT_TRUE(waitUntil([&] { return !await(database.scriptsDao.scripts().get()).isEmpty(); }));
    leaveTo(messages::goToConfigureScript());
    screen->click("Shaper");
    EXPECT_TRUE(appliedConfigComesToHold("DOMAIN,direct.test,REJECT"));
    EXPECT_TRUE(appliedConfigComesToHold("own.test", false));
    EXPECT_TRUE(appliedConfigComesToHold("Journey", false)) << "The custom overrides are left for the script";
    EXPECT_EQ(landingOf("direct.test"), "(failed)");
    EXPECT_EQ(landingOf("via.test"), "127.0.0.1");

    leaveTo(messages::addProfile());
    const QString scripted = previewOf(profile.label);
    EXPECT_THAT(scripted, HasText("DOMAIN,direct.test,REJECT"));
    EXPECT_THAT(scripted, testing::Not(HasText("own.test")));
}

} // namespace
} // namespace veltora::test

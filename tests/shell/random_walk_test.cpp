// The whole program in the host, driven by a long run of random clicks, keys, resizes and moves of the clock, while
// the panel and the core turn slow, fail, answer oddly or die. Nothing may crash, warn or use what has gone, and the
// program must still answer at the end. Each step comes from a seed that the walk prints; VELTORA_WALK_SEED replaces
// it and VELTORA_WALK_STEPS the length.
#include "l10n/messages.h"
#include "panel/site/site_config.h"
#include "platform/tray_channel.h"
#include "sandbox_panel/endpoint.h"
#include "shell/shell_test.h"
#include "state/user_interface.h"
#include "support/core/scripted_core.h"
#include "support/link_recorder.h"
#include "support/panel/test_panel.h"
#include "ui_kit/navigation/navigator.h"
#include "ui_kit/window_user_interface.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <deque>
#include <iostream>

namespace veltora::test {
namespace {

constexpr quint32 standardSeed = 5000;
constexpr int standardLength = 5000;
constexpr int stepsBetweenChecks = 50;
constexpr std::array linkSchemes{"http", "https", "mailto", "file"};

quint32 seedOfWalk() {
    bool isNumber = false;
    const quint32 chosen = qEnvironmentVariable("VELTORA_WALK_SEED").toUInt(&isNumber);
    return isNumber ? chosen : standardSeed;
}

int lengthOfWalk() {
    bool isNumber = false;
    const int chosen = qEnvironmentVariable("VELTORA_WALK_STEPS").toInt(&isNumber);
    return isNumber && chosen > 0 ? chosen : standardLength;
}

/// The web engine fails the sanitizers' own checks and starts a process of its own for each page, so the walk sees
/// the service center as a system without one does: its browser's file cannot be found.
class WithoutWebEngine : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl& url, DataType /*type*/) override {
        return url.fileName() == "ServiceCenterBrowser.qml" ? QUrl("qrc:/absent/ServiceCenterBrowser.qml") : url;
    }
};

/// The processes that this one started under a name, such as the cores.
QList<int> childrenNamed(const QStringList& names) {
    QList<int> children;
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile stat("/proc/" + process + "/stat");
        if (!stat.open(QFile::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        const qsizetype open = text.indexOf('(');
        const qsizetype close = text.lastIndexOf(')');
        const QByteArrayList rest = text.mid(close + 2).split(' ');
        if (open >= 0 && close > open && rest.value(1) == self && rest.value(0) != "Z" &&
            names.contains(QString::fromUtf8(text.mid(open + 1, close - open - 1)))) {
            children << process.toInt();
        }
    }
    return children;
}

enum class PanelMode { normal, slow, failing, odd };
enum class CoreMode { normal, refusing, stalling };

QString nameOf(PanelMode mode) {
    return std::array{"normal", "slow", "failing", "odd"}.at(static_cast<std::size_t>(mode));
}

QString nameOf(CoreMode mode) {
    return std::array{"normal", "refusing", "stalling"}.at(static_cast<std::size_t>(mode));
}

/// Pressed keys as a user would: into whatever has the focus.
struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

constexpr std::array keyStrokes{
    KeyStroke{Qt::Key_Return, {}, "Enter"}, KeyStroke{Qt::Key_Escape, {}, "Escape"},
    KeyStroke{Qt::Key_Tab, {}, "Tab"},      KeyStroke{Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    KeyStroke{Qt::Key_Back, {}, "Back"},    KeyStroke{Qt::Key_Left, Qt::AltModifier, "Alt+Left"},
    KeyStroke{Qt::Key_Up, {}, "Up"},        KeyStroke{Qt::Key_Down, {}, "Down"},
    KeyStroke{Qt::Key_Left, {}, "Left"},    KeyStroke{Qt::Key_Right, {}, "Right"},
    KeyStroke{Qt::Key_Space, {}, "Space"},  KeyStroke{Qt::Key_Backspace, {}, "Backspace"},
};

constexpr std::array windowSizes{QSize(380, 400), QSize(380, 640), QSize(430, 900),  QSize(600, 480),
                                 QSize(680, 580), QSize(900, 640), QSize(1280, 800), QSize(1700, 1000)};

constexpr std::array clockSpans{50ms, 300ms, 1000ms, 3000ms, 10000ms, 60000ms, 600000ms};

/// Of the items that are really on screen, those that a click can reach, with the point to click.
struct Target {
    QPoint point;
    QString name;
    QString description;
};

bool takesClicks(QQuickItem* item) {
    if ((item->acceptedMouseButtons() & Qt::LeftButton) != 0 || item->inherits("QQuickTextInput") ||
        item->inherits("QQuickTextEdit")) {
        return true;
    }
    return std::ranges::any_of(item->children(), [](const QObject* child) {
        return child->inherits("QQuickPointerHandler") && child->property("enabled").toBool();
    });
}

QString nameOf(QQuickItem* item) {
    QString name = item->objectName();
    for (const QObject* child : item->children()) {
        if (name.isEmpty() && child->inherits("QQuickAccessibleAttached")) {
            name = child->property("name").toString();
        }
    }
    return name.isEmpty() ? item->property("text").toString() : name;
}

void collectTargets(QQuickItem* item, QRectF clip, qreal opacity, QList<Target>& targets) {
    opacity *= item->opacity();
    if (!item->isVisible() || opacity <= 0.01) {
        return;
    }
    const QRectF area = item->mapRectToScene(item->boundingRect());
    if (item->clip()) {
        clip &= area;
    }
    const QRectF shown = area & clip;
    if (item->isEnabled() && shown.width() >= 2 && shown.height() >= 2 && takesClicks(item)) {
        const QString name = nameOf(item);
        targets.append(
            {shown.center().toPoint(), name, QString("%1 \"%2\"").arg(item->metaObject()->className(), name.left(40))});
    }
    for (QQuickItem* child : item->childItems()) {
        collectTargets(child, clip, opacity, targets);
    }
}

class RandomWalk : public ShellTest {
protected:
    RandomWalk() : m_random(seedOfWalk()) {
        // No link leaves the program for a browser or a mail program.
        for (const char* scheme : linkSchemes) {
            QDesktopServices::setUrlHandler(scheme, &m_desktop, "open");
        }
        panel.fallback = [this](const sandbox::ReceivedRequest& request) { serve(request); };
        siteConfig = {.configUrl = panel.siteConfigUrl()};
        config.appSettingProps.testUrl = panel.latencyTestUrl();
        installation.corePath = m_launcher.filePath("core");
        writeScript(installation.corePath, QString("case \"$(cat '%1' 2>/dev/null)\" in\n"
                                                   "refusing) exit 3 ;;\n"
                                                   "stalling) exec sleep 600 ;;\n"
                                                   "esac\n"
                                                   "exec '%2' \"$@\"")
                                               .arg(modeFile(), standInCorePath));
        // As if the demo account had signed in during an earlier run.
        secureStore.entries["xboard_auth_data_xboard_127.0.0.1"] = panel.openSession();
    }

    ~RandomWalk() override {
        for (const char* scheme : linkSchemes) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
        resumeStoppedCores();
        screen.reset();
        application.reset();
    }

    void walk() {
        const quint32 seed = seedOfWalk();
        const int length = lengthOfWalk();
        std::cout << "Random walk of " << length << " steps from seed " << seed << " (VELTORA_WALK_SEED)" << std::endl;
        storeProfile();
        start();
        ASSERT_TRUE(windowBecomesActive());
        adoptWindow();
        for (m_step = 1; m_step <= length; ++m_step) {
            takeStep();
            if (HasFailure()) {
                FAIL() << "The walk from seed " << seed << " went wrong at step " << m_step;
            }
            if (m_step % stepsBetweenChecks == 0) {
                expectSane();
                if (HasFailure()) {
                    FAIL() << "The walk from seed " << seed << " left the program broken by step " << m_step;
                }
            }
        }
        finish();
    }

private:
    QString modeFile() const { return m_launcher.filePath("mode"); }

    int draw(int bound) { return static_cast<int>(m_random.bounded(bound)); }
    bool chance(int percent) { return draw(100) < percent; }
    template <class T, std::size_t N>
    const T& pick(const std::array<T, N>& items) {
        return items.at(draw(N));
    }

    void say(const QString& what) const { std::cout << m_step << ": " << what.toStdString() << std::endl; }

    Navigator* rootNavigator() const {
        return dynamic_cast<WindowUserInterface&>(container().read(userInterfaceProvider)).rootNavigator();
    }

    /// After a start: the window that the host was given, driven from now on, without a web engine.
    void adoptWindow() {
        screen = std::make_unique<TestWindow>(window());
        qmlEngine(&window())->addUrlInterceptor(&m_withoutWebEngine);
        screen->settle();
    }

    /// For a failure: the windows there are, and the tray.
    QString describeWindows() const {
        QStringList windows;
        for (const QWindow* each : QGuiApplication::topLevelWindows()) {
            windows << QString("%1 %2 visible %3 active %4 state %5")
                           .arg(each->metaObject()->className(), each->title())
                           .arg(each->isVisible())
                           .arg(each->isActive())
                           .arg(each->windowStates().toInt());
        }
        return QString("windows: %1; focus window %2; tray shown %3, made %4 times; ends %5; in the dock %6; menu %7")
            .arg(windows.join(" | "))
            .arg(QGuiApplication::focusWindow() != nullptr ? QGuiApplication::focusWindow()->title() : "none")
            .arg(devices.tray->isShown)
            .arg(devices.tray->madeCount)
            .arg(endCount)
            .arg(platform.desktop->isShownInDock)
            .arg(mapped(devices.tray->menu, &TrayMenuItem::label).join(","));
    }

    void takeStep() {
        bringBackTheWindow();
        if (HasFatalFailure()) {
            return;
        }
        // Each kind of step with its share of a thousand.
        static constexpr std::array<std::pair<int, void (RandomWalk::*)()>, 9> steps{{
            {470, &RandomWalk::click},
            {170, &RandomWalk::pressKeys},
            {60, &RandomWalk::goBack},
            {60, &RandomWalk::resize},
            {120, &RandomWalk::moveClock},
            {30, &RandomWalk::signInWhereAsked},
            {30, &RandomWalk::chooseInTray},
            {30, &RandomWalk::changePanel},
            {30, &RandomWalk::troubleCore},
        }};
        int roll = draw(1000);
        for (const auto& [share, step] : steps) {
            if (roll < share) {
                (this->*step)();
                break;
            }
            roll -= share;
        }
        if (endCount > 0) {
            startAgain();
        }
    }

    /// A user whose window was closed or minimised opens it from the tray.
    void bringBackTheWindow() {
        if (screen && window().isVisible() && window().windowState() != Qt::WindowMinimized) {
            return;
        }
        if (!devices.tray->isShown) {
            // The program is on its way out, which may take its watchdog's time.
            ASSERT_TRUE(waitUntil([this] {
                clock.advance(500ms);
                return endCount > 0;
            })) << qPrintable(describeWindows());
            startAgain();
            return;
        }
        // The first item, in whatever language the menu is.
        say("tray: " + devices.tray->menu.value(0).label);
        devices.tray->choose({devices.tray->menu.value(0).label});
        ASSERT_TRUE(windowBecomesActive()) << qPrintable(describeWindows());
        if (!screen || &screen->window() != &window()) {
            adoptWindow();
        }
    }

    void click() {
        QList<Target> targets;
        collectTargets(window().contentItem(), QRectF(QPointF(), window().size()), 1.0, targets);
        if (targets.isEmpty()) {
            say("click: nothing to click");
            return;
        }
        // Mostly what has a name, as buttons, rows and fields have; now and then a backdrop or a bare area.
        const auto named = filtered(targets, [](const Target& target) { return !target.name.isEmpty(); });
        const QList<Target>& among = named.isEmpty() || chance(20) ? targets : named;
        const Target& target = among.at(draw(static_cast<int>(among.size())));
        say(QString("click %1 at %2,%3").arg(target.description).arg(target.point.x()).arg(target.point.y()));
        screen->clickAt(target.point);
        if (chance(30)) {
            typeLetters();
        }
    }

    void typeLetters() {
        static const QString letters = "abcdexyz019@.-";
        QString text;
        for (int count = 1 + draw(6); count > 0; --count) {
            text += letters.at(draw(static_cast<int>(letters.size())));
        }
        say("type \"" + text + "\" into " + screen->focusedName());
        screen->type(text);
    }

    void pressKeys() {
        if (chance(35)) {
            typeLetters();
            return;
        }
        const KeyStroke& stroke = pick(keyStrokes);
        say(QString("key %1 into %2").arg(stroke.name, screen->focusedName()));
        screen->press(stroke.key, stroke.modifiers);
    }

    void goBack() {
        const bool isAltLeft = chance(30);
        say(isAltLeft ? "back: Alt+Left" : "back: Back");
        screen->press(isAltLeft ? Qt::Key_Left : Qt::Key_Back, isAltLeft ? Qt::AltModifier : Qt::NoModifier);
    }

    void resize() {
        const QSize size = pick(windowSizes);
        say(QString("resize to %1x%2").arg(size.width()).arg(size.height()));
        screen->resize(size);
    }

    void moveClock() {
        // Ten minutes at once is rare.
        const auto choices = static_cast<int>(clockSpans.size()) - (chance(95) ? 1 : 0);
        const Milliseconds span = clockSpans.at(draw(choices));
        say(QString("clock +%1 ms").arg(span.count()));
        releaseSomeStalledRequests();
        clock.advance(span);
        screen->settle();
    }

    /// The sign-in page shows again after a sign-out or a refused session.
    void signInWhereAsked() {
        if (!screen->shows(messages::email())) {
            moveClock();
            return;
        }
        say("sign in");
        screen->click(messages::email());
        screen->type(sandbox::demoEmail);
        screen->press(Qt::Key_Return);
        screen->type(sandbox::demoPassword);
        screen->press(Qt::Key_Return);
    }

    void chooseInTray() {
        QStringList path;
        TrayMenu menu = devices.tray->menu;
        while (true) {
            const auto choices =
                filtered(menu, [](const TrayMenuItem& item) { return !item.label.isEmpty() && item.isEnabled; });
            if (choices.isEmpty()) {
                return;
            }
            const TrayMenuItem& item = choices.at(draw(static_cast<int>(choices.size())));
            path << item.label;
            if (item.submenu.isEmpty()) {
                break;
            }
            menu = item.submenu;
        }
        say("tray: " + path.join(" > "));
        devices.tray->choose(path);
        screen->settle();
    }

    void changePanel() {
        const auto mode = static_cast<PanelMode>(draw(4));
        say("panel: " + nameOf(mode));
        m_panelMode = mode;
        if (mode != PanelMode::slow) {
            releaseSomeStalledRequests(100);
        }
    }

    void serve(const sandbox::ReceivedRequest& request) {
        switch (m_panelMode) {
        case PanelMode::normal:
            panel.respond(request);
            return;
        case PanelMode::slow:
            m_stalled.push_back(request);
            return;
        case PanelMode::failing:
            switch (draw(4)) {
            case 0:
                request.cutOff();
                return;
            case 1:
                request.answer({.status = 502, .body = "Bad Gateway"});
                return;
            case 2:
                request.answer({.status = 500,
                                .headers = {{"Content-Type", "application/json"}},
                                .body = R"({"status":"fail","message":"Server error","data":null})"});
                return;
            default:
                request.answer({.status = 429, .body = R"({"message":"Too many requests"})"});
                return;
            }
        case PanelMode::odd: {
            static const QList<QByteArray> bodies{"<html>maintenance</html>",
                                                  R"({"status":"success","data":null})",
                                                  R"({"status":"success","data":"text"})",
                                                  R"({"data":{"unexpected":[1,2,3]}})",
                                                  "[]",
                                                  R"({"data":)",
                                                  ""};
            request.answer({.status = 200,
                            .headers = {{"Content-Type", "application/json"}},
                            .body = bodies.at(draw(static_cast<int>(bodies.size())))});
            return;
        }
        }
    }

    /// A slow panel answers some of what it kept once time has passed; the rest waits longer.
    void releaseSomeStalledRequests(int percent = 50) {
        std::deque<sandbox::ReceivedRequest> kept;
        for (sandbox::ReceivedRequest& request : m_stalled) {
            if (!request.isConnected()) {
                continue;
            }
            if (chance(percent)) {
                panel.respond(request);
            } else {
                kept.push_back(std::move(request));
            }
        }
        m_stalled = std::move(kept);
    }

    void troubleCore() {
        const QList<int> cores = childrenNamed({"veltoraCore", "sleep"});
        switch (draw(5)) {
        case 0:
            say(QString("core: killed %1").arg(cores.size()));
            for (const int core : cores) {
                ::kill(core, SIGKILL);
            }
            return;
        case 1:
            say(QString("core: stopped %1").arg(cores.size()));
            for (const int core : cores) {
                ::kill(core, SIGSTOP);
                m_stopped << core;
            }
            return;
        case 2:
            say("core: resumed");
            resumeStoppedCores();
            return;
        default: {
            const auto mode = static_cast<CoreMode>(draw(3));
            say("core starts: " + nameOf(mode));
            writeFileCreating(modeFile(), nameOf(mode).toUtf8());
            return;
        }
        }
    }

    void resumeStoppedCores() {
        for (const int core : std::exchange(m_stopped, {})) {
            ::kill(core, SIGCONT);
        }
    }

    /// Once the program has ended on the user's wish, the user starts it again.
    void startAgain() {
        say("the program ended; starting it again");
        screen.reset();
        application.reset();
        endCount = 0;
        // The host outlives the program here, and keeps its menu for the next item; a watchdog's exit may even have
        // left the item. The end of the process would take both with it.
        TrayChannel tray(context.channels);
        await(tray.setContextMenu({}));
        await(tray.destroy());
        const int trays = devices.tray->madeCount;
        launch();
        // The core may be one that never connects, and the clock stands still meanwhile. A silent launch shows only
        // the tray item, from which the next step opens the window.
        ASSERT_TRUE(waitUntil([&] { return devices.tray->madeCount > trays && !devices.tray->menu.isEmpty(); }));
        ASSERT_NE(application->controller(), nullptr);
        bringBackTheWindow();
    }

    /// The window still has its root page, and the navigation leads back to it.
    void expectSane() {
        ASSERT_NE(application->controller(), nullptr);
        Navigator* root = rootNavigator();
        ASSERT_NE(root, nullptr);
        EXPECT_GE(root->depth(), 1);
        EXPECT_EQ(root->window(), &window());
        // The first page is there, and every open page and dialog still has what it shows; a sheet's lie inside it.
        const auto routes = root->findChildren<Route*>(Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(std::ranges::any_of(routes, [](const Route* route) {
            return route->isFirst() && route->isOpen() && route->content() != nullptr;
        }));
        for (const Route* route : routes) {
            EXPECT_TRUE(!route->isOpen() || route->kind() == Route::Kind::sheet || route->content() != nullptr);
        }
        EXPECT_TRUE(root->isVisible());
        EXPECT_FALSE(screen->visibleNames().isEmpty());
    }

    /// Whatever state the walk left, the program still answers: it goes back to its first page, shows it, and
    /// ends when asked, even with its core stopped.
    void finish() {
        say("finish");
        m_panelMode = PanelMode::normal;
        releaseSomeStalledRequests(100);
        bringBackTheWindow();
        Navigator* root = rootNavigator();
        ASSERT_NE(root, nullptr);
        root->popToRoot();
        screen->settle();
        EXPECT_EQ(root->depth(), 1);
        // With the panel well again, the first page comes to the home or the sign-in, at once or on a retry.
        EXPECT_TRUE(waitUntil([this] {
            if (screen->shows(messages::retry())) {
                screen->click(messages::retry());
            }
            clock.advance(500ms);
            screen->settle();
            return screen->shows(messages::home()) || screen->shows(messages::email());
        })) << qPrintable(screen->visibleNames().join(" | "));
        requestQuit();
        EXPECT_TRUE(waitUntil([this] {
            clock.advance(500ms);
            return endCount > 0;
        }));
    }

    QRandomGenerator m_random;
    int m_step = 0;
    TestPanel panel{clock};
    LinkRecorder m_desktop;
    WithoutWebEngine m_withoutWebEngine;
    QTemporaryDir m_launcher;
    PanelMode m_panelMode = PanelMode::normal;
    std::deque<sandbox::ReceivedRequest> m_stalled;
    QList<int> m_stopped;
    std::unique_ptr<TestWindow> screen;
};

TEST_F(RandomWalk, NothingBreaksTheProgram) {
    walk();
}

} // namespace
} // namespace veltora::test

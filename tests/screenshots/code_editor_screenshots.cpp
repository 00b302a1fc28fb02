/*
 * Pictures the code editor with a YAML file, with a script, with the find bar open, in a sheet,
 * with its menu and while loading. Each shot starts from an empty `Item`, or a page with a button,
 * and its prepare step opens the editor on top through `open`. After that `editor()` finds the
 * editor in the window, so it can be used only once `open` has run.
 */
#include "base/completer.h"
#include "l10n/messages.h"
#include "proxies/proxies_screens.h"
#include "screenshots/screenshot_test.h"
#include "ui_kit/editor/code_editor.h"

namespace veltora::test {
namespace {

// Mixes flow and block mappings, quoted and bare strings, numbers, booleans and a comment at a
// line's end, so that one picture shows them all highlighted.
const QString profile = R"(mixed-port: 7890
allow-lan: false
mode: rule
log-level: info
dns:
  enable: true
  nameserver: [223.5.5.5, 'https://dns.example.com/dns-query']
proxies:
  - {name: 'Hong Kong 01', type: ss, server: hk1.example.com, port: 443, cipher: aes-128-gcm, password: "secret", udp: true}
  - name: Tokyo 02
    type: vmess
    server: jp2.example.com
    port: 8443
    uuid: 00000000-0000-0000-0000-000000000000
    alterId: 0
proxy-groups:
  - name: Proxy
    type: select
    proxies: [Hong Kong 01, Tokyo 02, DIRECT]
rules:
  - DOMAIN-SUFFIX,example.com,Proxy # the site itself
  - GEOIP,CN,DIRECT
  - MATCH,Proxy
)";

// The tests find their selections in this text with `indexOf`, so an edit that puts an earlier
// "names" or "config" into it moves what the pictures show as selected.
const QString script = R"(// Adds a group for streaming in front of the others.
const main = (config, profileName) => {
  const names = config.proxies.map(proxy => proxy.name);
  config["proxy-groups"].unshift({ name: "Streaming", type: "select", proxies: names });
  /* Everything that is not matched goes through it. */
  config.rules = [...config.rules.filter(rule => !rule.startsWith("MATCH")), `MATCH,Streaming`];
  return { ...config, mode: "rule", "log-level": profileName === "Home" ? "info" : null, port: 7890 };
};
)";

class CodeEditorScreens : public ScreenshotTest {
protected:
    /// In the navigator of `where`: of the page unless another is named.
    void open(CodeEditorRequest request, const QObject* where = nullptr) {
        // The lambda captures nothing and gets the request as a parameter, because a coroutine
        // keeps its parameters in its own frame. Captures would stay in the lambda object, a
        // temporary that is gone after this statement while the editor may still be open.
        spawn([](const QObject* page, CodeEditorRequest request) -> Task<> {
            co_await openCodeEditor(page, std::move(request));
        }(where != nullptr ? where : &page(), std::move(request)));
        // Lets the editor come up before the caller goes on to look for it.
        user->settle();
    }

    // Makes a new request at each call, since `open` takes its request by value and moves it on.
    // Its `onSave` finishes at once and stores nothing.
    static CodeEditorRequest editableScript() {
        return {.title = "Streaming",
                .content = script,
                .languages = {Language::javaScript},
                .importEnabled = true,
                .titleEditable = true,
                .onSave = [](const QObject*, QString, QString) { return []() -> Task<> { co_return; }(); }};
    }

    CodeEditor* editor() { return topmostOf<CodeEditor>(window->contentItem()); }
};

TEST_F(CodeEditorScreens, Preview) {
    shoot("code-editor-yaml", "Item {}",
          [&] { open({.title = "config.yaml", .content = profile, .languages = {Language::yaml}}); });
}

TEST_F(CodeEditorScreens, Script) {
    shoot("code-editor-javascript", "Item {}", [&] {
        open(editableScript());
        editor()->forceActiveFocus();
        // Selects the five letters of the first "names", the constant declared in `main`. The
        // casts are there because `indexOf` gives a `qsizetype`.
        editor()->select(int(script.indexOf("names")), int(script.indexOf("names")) + 5);
        editor()->toggleFold(0);
        user->settle();
    });
    shoot("code-editor-find", "Item {}", [&] {
        open(editableScript());
        // The first "config" is the parameter of `main`, and six is its length.
        editor()->select(int(script.indexOf("config")), int(script.indexOf("config")) + 6);
        editor()->find()->open();
        editor()->find()->next();
        user->settle();
    });
    // As a profile's file opens from its edit form, in a side sheet, or a bottom sheet where the window is narrow.
    shoot("code-editor-find-in-sheet",
          R"(Item {
              Component { id: form; CommonPage { title: "Edit profile" } }
              Button { text: "Edit"; onClicked: Navigation.showSheet(form) }
          })",
          [&] {
              user->click("Edit");
              // Names the sheet's page as `where`, so the editor opens in the navigator of the
              // sheet and not in that of the page behind it.
              open(editableScript(), &user->get("Edit profile"));
              editor()->select(int(script.indexOf("config")), int(script.indexOf("config")) + 6);
              editor()->find()->open();
              editor()->find()->next();
              user->settle();
          });
    shoot("code-editor-menu", "Item {}", [&] {
        open(editableScript());
        user->click(toolkitMessages::more());
    });
    shoot("code-editor-loading", "Item {}", [&] {
        CodeEditorRequest request = editableScript();
        request.content.reset();
        // The completer is a temporary that nobody keeps, so no text is ever delivered to the
        // task, and the picture catches the editor still waiting.
        request.load = [] { return Completer<QString>().task(); };
        open(std::move(request));
    });
}

} // namespace
} // namespace veltora::test

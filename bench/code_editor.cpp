// What the code editor costs with a profile of 100,000 lines: opening it beside the plain text view of the toolkit,
// and one keystroke beside one in a document of 1,000 lines. Only the lines in view are to be laid out and coloured.
#include "ui_kit/editor/code_editor.h"

#include "base/error.h"
#include "figure.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QQuickWindow>

namespace veltora::bench {
namespace {

QString profileOf(int lineCount) {
    QStringList lines{"mixed-port: 7890", "mode: rule", "proxies:"};
    for (int number = 1; lines.size() < lineCount - 2; ++number) {
        lines << QString("  - {name: 'Node %1', type: ss, server: node%1.example.com, port: %2, cipher: "
                         "aes-128-gcm, password: \"secret\", udp: true} # %1")
                     .arg(number)
                     .arg(10000 + number % 5000);
    }
    lines << "rules:" << "  - MATCH,Proxy";
    return lines.join('\n');
}

QFont codeFont() {
    QFont font(QStringList{"JetBrains Mono", "DejaVu Sans Mono"});
    font.setPixelSize(15);
    return font;
}

class EditorWindow {
public:
    EditorWindow() : m_editor(new CodeEditor(m_window.contentItem())) {
        m_window.resize(900, 700);
        m_window.show();
        m_editor->setSize({900, 700});
        m_editor->setLanguage("yaml");
        m_editor->setFont(codeFont());
        m_editor->forceActiveFocus();
    }

    CodeEditor& editor() { return *m_editor; }

    /// Until the frame is drawn.
    void draw() {
        if (m_window.grabWindow().isNull()) {
            throw Error("The editor drew nothing");
        }
    }

    void type(QChar character) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, character);
        QCoreApplication::sendEvent(m_editor, &press);
        draw();
    }

private:
    QQuickWindow m_window;
    CodeEditor* m_editor;
};

const Figure opening("editor_open_vs_floor", atMost(2), [] {
    const QString text = profileOf(100'000);
    EditorWindow ours;
    QPlainTextEdit floor;
    floor.resize(900, 700);
    floor.setFont(codeFont());
    floor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    floor.show();
    return costRatio([&] { ours.editor().resetText({}); },
                     [&] {
                         ours.editor().resetText(text);
                         ours.draw();
                     },
                     [&] { floor.setPlainText({}); },
                     [&] {
                         floor.setPlainText(text);
                         if (floor.grab().isNull()) {
                             throw Error("The plain text view drew nothing");
                         }
                     });
});

const Figure keystroke("editor_key_100k_vs_1k", atMost(2), [] {
    EditorWindow large;
    EditorWindow small;
    // In the middle of the document, where what follows the change is longest.
    for (auto [window, text] : {std::pair{&large, profileOf(100'000)}, std::pair{&small, profileOf(1'000)}}) {
        window->editor().resetText(text);
        window->editor().select(int(text.size() / 2), int(text.size() / 2));
        window->draw();
    }
    const auto undo = [](EditorWindow& window) {
        return [&window] {
            window.editor().undo();
            window.draw();
        };
    };
    return costRatio(undo(large), [&] { large.type('x'); }, undo(small), [&] { small.type('x'); });
});

} // namespace
} // namespace veltora::bench

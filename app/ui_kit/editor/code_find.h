// The search of a code editor: its text and options, the matches in the document, and which of them is current.
#pragma once

#include <QObject>
#include <QTextDocument>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

class CodeEditor;

class CodeFind : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each code editor has its own")
    /// While it is off, the search holds nothing and its panel takes no space.
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(bool caseSensitive READ isCaseSensitive WRITE setCaseSensitive NOTIFY changed)
    Q_PROPERTY(bool regularExpression READ isRegularExpression WRITE setRegularExpression NOTIFY changed)
    Q_PROPERTY(int matchCount READ matchCount NOTIFY changed)
    /// From 0; -1 without a result.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)

public:
    struct Match {
        int position = 0;
        int length = 0;
    };

    explicit CodeFind(CodeEditor& editor);

    bool isActive() const { return m_isActive; }
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    bool isCaseSensitive() const { return m_isCaseSensitive; }
    void setCaseSensitive(bool isCaseSensitive);
    bool isRegularExpression() const { return m_isRegularExpression; }
    void setRegularExpression(bool isRegularExpression);
    int matchCount() const { return int(m_matches.size()); }
    int currentIndex() const { return m_currentIndex; }
    const std::vector<Match>& matches() const { return m_matches; }

    /// Starts with the selection when it lies within one line, else with the previous text.
    Q_INVOKABLE void open();
    /// Both wrap around.
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void close();

    /// The matches within one line of the document, for painting.
    std::vector<Match> matchesInLine(const QTextBlock& block) const;

signals:
    void activeChanged();
    void changed();
    /// For the panel, to take the focus.
    void opened();

private:
    void search(bool selectsMatch);
    void makeCurrent(int index);
    std::optional<QRegularExpression> pattern() const;

    CodeEditor& m_editor;
    bool m_isActive = false;
    QString m_text;
    bool m_isCaseSensitive = false;
    bool m_isRegularExpression = false;
    std::vector<Match> m_matches;
    int m_currentIndex = -1;
    /// Gathers the changes of the text that come together, since each search reads the whole document.
    QTimer m_research;
};

} // namespace veltora

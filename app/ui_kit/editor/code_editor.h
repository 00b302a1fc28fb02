// A view that edits code: highlighting, line numbers, folding, search, undo and input methods. It lays out and paints
// only the lines in view, and a keystroke re-colours only as far as the change reaches, so a document of 100,000
// lines types as fast as a short one.
#pragma once

#include "ui_kit/editor/character_offsets.h"
#include "ui_kit/editor/code_editor_accessible.h"
#include "ui_kit/editor/code_find.h"
#include "ui_kit/editor/syntax_rules.h"

#include <QQuickPaintedItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace veltora {

class CodeEditor : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// "yaml", "javascript" or "json".
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY textChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY undoStateChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY undoStateChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged)
    Q_PROPERTY(bool allSelected READ isAllSelected NOTIFY selectionChanged)
    Q_PROPERTY(QString preeditText READ preeditText NOTIFY preeditChanged)
    Q_PROPERTY(veltora::CodeFind* find READ find CONSTANT)
    /// For a scroll bar: both are fractions of the document.
    Q_PROPERTY(double scrollPosition READ scrollPosition WRITE setScrollPosition NOTIFY scrolled)
    Q_PROPERTY(double scrollSize READ scrollSize NOTIFY scrolled)

public:
    explicit CodeEditor(QQuickItem* parent = nullptr);
    ~CodeEditor() override;

    const QString& language() const { return m_language; }
    void setLanguage(const QString& language);
    bool isReadOnly() const { return m_isReadOnly; }
    void setReadOnly(bool isReadOnly);
    const QFont& font() const { return m_font; }
    void setFont(const QFont& font);
    int lineCount() const { return m_document.blockCount(); }
    bool canUndo() const { return m_document.isUndoAvailable(); }
    bool canRedo() const { return m_document.isRedoAvailable(); }
    int cursorPosition() const { return m_cursor.position(); }
    QString selectedText() const;
    bool isAllSelected() const;
    const QString& preeditText() const { return m_preedit; }
    CodeFind* find() { return &m_find; }
    double scrollPosition() const;
    void setScrollPosition(double position);
    double scrollSize() const;

    QTextDocument& document() { return m_document; }
    const QTextCursor& textCursor() const { return m_cursor; }
    /// The document's positions in characters, as assistive technology counts them.
    const CharacterOffsets& characterOffsets() const { return m_characterOffsets; }

    /// The lines joined by line breaks.
    Q_INVOKABLE QString text() const { return m_document.toPlainText(); }
    /// Whether the text is this, without copying it.
    Q_INVOKABLE bool hasText(const QString& text) const;
    /// Replaces the whole text as one step of the undo history, with the cursor at the start.
    Q_INVOKABLE void replaceText(const QString& text);
    /// The same, with the undo history starting afresh at the new text.
    Q_INVOKABLE void resetText(const QString& text);

    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void cut();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void selectAll();
    /// Selects and shows the range; the cursor goes to its end.
    Q_INVOKABLE void select(int start, int end);
    /// Replaces the range with `text` as one step of the undo history, with the cursor after it, unless read-only.
    Q_INVOKABLE void replaceRange(int start, int end, const QString& text);

    /// Lines count from 0. A line can fold when the lines after it belong to it.
    Q_INVOKABLE bool canFold(int line);
    Q_INVOKABLE bool isFolded(int line) const;
    Q_INVOKABLE void toggleFold(int line);
    Q_INVOKABLE bool isLineVisible(int line) const;

    /// Where the cursor is drawn, in the item's coordinates; empty when it is out of view.
    Q_INVOKABLE QRectF cursorRectangle();
    /// Where `position` of the text lies in the item; the null point when it is out of view.
    Q_INVOKABLE QPointF positionToPoint(int position);
    /// How many rows of the view a line takes, once wrapped.
    Q_INVOKABLE int rowsOfLine(int line);
    /// The position of the text nearest to `point` of the item.
    int positionAt(QPointF point);
    /// Scrolls `position` of the text into view, opening the fold that hides it.
    void revealPosition(int position);

    void paint(QPainter* painter) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void languageChanged();
    void readOnlyChanged();
    void fontChanged();
    void textChanged();
    void undoStateChanged();
    void selectionChanged();
    void preeditChanged();
    void scrolled();
    /// Where the user asked for the selection menu, in the item's coordinates.
    void contextMenuRequested(QPointF position);
    /// Ctrl+F, for the search to open.
    void findRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    class Line;
    struct Place {
        QTextBlock block;
        /// The top of the block in the item.
        double top = 0;
    };

    Line& lineOf(const QTextBlock& block) const;
    QTextLayout& layoutOf(const QTextBlock& block);
    double heightOf(const QTextBlock& block);
    void highlightUpTo(const QTextBlock& block);
    void highlightLine(QTextBlock block);
    void highlightChange(const QTextBlock& first, const QTextBlock& last);
    void onContentsChange(int position, int removed, int added);

    double gutterWidth() const;
    double foldLeft() const;
    double textLeft() const { return gutterWidth() + 6; }
    double viewHeight() const;
    double textWidth() const;
    QTextBlock topBlock() const;
    QTextBlock nextVisible(const QTextBlock& block) const;
    QTextBlock previousVisible(const QTextBlock& block) const;
    std::optional<Place> placeOf(const QTextBlock& block);
    void scrollBy(double pixels);
    void clampScroll();
    /// Makes `top` the first line in view, scrolled out by `offset`. An offset below zero brings the lines above it in,
    /// and one beyond its height the lines below it, as far as there are any.
    void setTop(QTextBlock top, double offset);
    void showCursor();
    void placeCursor(const QTextCursor& cursor, bool keepsColumn = false);
    void moveCursor(QTextCursor::MoveOperation operation, bool selects);
    void moveRows(int rows, bool selects);
    void insert(const QString& text);
    /// Moves the lines that the selection touches in by a step, or out by one where they have it.
    void indentSelection(bool outwards);
    /// Gives the focus to the item before or after the editor, as Tab does elsewhere.
    void leaveByTab(bool forwards);
    void reveal(const QTextBlock& block);
    QTextBlock foldEnd(const QTextBlock& header);
    void setFolded(const QTextBlock& header, bool isFolded);
    void paintLine(QPainter& painter, const QTextBlock& block, double top);

    QTextDocument m_document;
    CharacterOffsets m_characterOffsets{m_document};
    QTextCursor m_cursor;
    CodeFind m_find;
    std::unique_ptr<SyntaxRules> m_rules;
    QString m_language;
    bool m_isReadOnly = false;
    QFont m_font;
    double m_lineHeight = 18;
    double m_digitWidth = 8;
    /// Grows when every line has to be laid out again, as after a change of the font.
    int m_layoutGeneration = 0;
    QString m_preedit;
    int m_preeditCursor = 0;
    /// The lines before this one are coloured as they should be; those after it wait until they are shown.
    int m_highlightedLines = 0;
    int m_lineCountBefore = 1;
    /// The first line in view, and how far it is scrolled up out of it.
    int m_topLine = 0;
    double m_topOffset = 0;
    /// Where the cursor goes on a move up or down, so that it keeps its column across short lines.
    std::optional<double> m_desiredX;
    bool m_isSelectingByMouse = false;
    CodeEditorAnnouncer m_announcer{*this};
};

} // namespace veltora

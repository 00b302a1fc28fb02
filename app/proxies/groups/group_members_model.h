// The two member lists of the group being edited, proxies or proxy providers, and the pickers that add to them.
//
// A tap on a row's button only marks the name, and the row goes at once; the marked names reach the group together a
// little later, so that a burst of taps is one change. Leaving a page applies what it has marked.
#pragma once

#include "storage/records/proxy_group.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

/// The places of `ListItem.ItemPosition`.
enum class RowPosition { start = 1, middle = 2, end = 3, startAndEnd = 4 };

/// Where each row stands among those that are not pending, so that the rows that stay keep their outer corners while
/// a pending one, on its way out, stands in the middle.
QList<RowPosition> visibleItemPositions(const QStringList& names, const std::function<bool(const QString&)>& isPending);

struct MemberRow {
    QString key;
    QString subtitle;
    bool isValid = true;
    bool isMarked = false;
    /// A `ListItem.ItemPosition` among the rows that are not marked.
    int position = 0;
    bool operator==(const MemberRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(MemberRow, (), (key, subtitle, isValid, isMarked, position))

/// The base of both pages: which list, and the names marked on it.
class MemberPageModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool forProviders MEMBER m_forProviders NOTIFY changed)
    Q_PROPERTY(veltora::KeyedListModel* rows READ rows CONSTANT)

public:
    KeyedListModel* rows() { return &m_rows; }

    Q_INVOKABLE void mark(const QString& name);
    /// A row has played its exit.
    Q_INVOKABLE void rowExited(const QString& name);

protected:
    void start() override;
    virtual void update() = 0;
    /// Puts the marked names into the group.
    virtual void apply(const QStringList& marked) = 0;
    virtual std::chrono::milliseconds quietTime() const = 0;

    /// The part of the page that the name is offered in; each part puts its marked names in on its own.
    virtual QString sectionOf(const QString& /*name*/) const { return {}; }
    /// The name under which the part's quiet time runs.
    virtual QString debounceKey(const QString& section) const = 0;

    ProxyGroup group() const;
    void edit(const std::function<void(ProxyGroup&)>& change);
    QStringList members() const;
    void setMembers(ProxyGroup& group, QStringList names) const;
    Id profileId() const;
    void applyMarked(const QString& section);
    Task<bool> leave();
    /// The names marked in that part, in the order they were marked.
    QStringList marked(const QString& section) const;
    bool isMarked(const QString& name) const;
    /// The rows of the names, marked ones in their place, with corners as the unmarked ones stand.
    QList<MemberRow> rowsOf(const QStringList& names, const std::function<MemberRow(const QString&)>& row) const;

    bool m_forProviders = false;
    /// Each part with its marked names, the parts in the order they were first marked in.
    QList<std::pair<QString, QStringList>> m_marked;
    KeyedList<MemberRow> m_rows;
};

/// The list itself, with its include-all switch.
class GroupMembersModel : public veltora::MemberPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool includesAll READ includesAll NOTIFY changed)

public:
    bool includesAll() const;

    Q_INVOKABLE void toggleIncludesAll();
    Q_INVOKABLE void move(int from, int to);
    Q_INVOKABLE void openPicker();
    Q_INVOKABLE void explain(const QString& text);

private:
    void start() override;
    void update() override;
    void apply(const QStringList& marked) override;
    std::chrono::milliseconds quietTime() const override { return std::chrono::milliseconds(450); }
    QString debounceKey(const QString& section) const override;
};

struct CandidateRow {
    QString key;
    QString name;
    QString subtitle;
    /// A section title instead of a name.
    bool isHeader = false;
    bool isMarked = false;
    int position = 0;
    bool operator==(const CandidateRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(CandidateRow, (), (key, name, subtitle, isHeader, isMarked, position))

/// What may still join the list, in sections.
class MemberPickerModel : public veltora::MemberPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::KeyedListModel* candidates READ candidates CONSTANT)

public:
    KeyedListModel* candidates() { return &m_candidates; }

private:
    void update() override;
    void apply(const QStringList& marked) override;
    std::chrono::milliseconds quietTime() const override { return std::chrono::milliseconds(350); }
    QString sectionOf(const QString& name) const override { return m_sections.value(name); }
    QString debounceKey(const QString& section) const override;

    KeyedList<CandidateRow> m_candidates;
    /// The part of the page that offers each name.
    QHash<QString, QString> m_sections;
};

} // namespace veltora
